<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>orv::AllSettingsDialog</name>
    <message>
        <source>모든 설정</source>
        <translation>All settings</translation>
    </message>
    <message>
        <source>찾기:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>설정, 값, 설명 또는 창의 이름 (예: 바알)</source>
        <translation>Setting, value, description or window caption (e.g. Baal)</translation>
    </message>
    <message>
        <source>바뀐 설정만</source>
        <translation>Changed only</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>고른 설정에 열 때의 값을 다시 씁니다</source>
        <translation>Writes the chosen setting&apos;s value as opened back</translation>
    </message>
    <message>
        <source>%1 / %2개</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>orv::AllSettingsModel</name>
    <message>
        <source>설정이 아닌 줄입니다.</source>
        <translation>This line is not a setting.</translation>
    </message>
    <message>
        <source>열 때 없던 설정</source>
        <translation>Not in the script when opened</translation>
    </message>
    <message>
        <source>열 때 값: %1</source>
        <translation>Value when opened: %1</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>orv::ApplyCommand</name>
    <message>
        <source>적용 %1, 이미 같음 %2, 건너뜀 %3</source>
        <translation>applied %1, already so %2, skipped %3</translation>
    </message>
    <message>
        <source>ORIGINAL에서 EDITED로 바뀐 설정을 각 TARGET 스크립트에 똑같이 적용합니다.</source>
        <translation>Applies the settings changed from ORIGINAL to EDITED to each TARGET script alike.</translation>
    </message>
    <message>
        <source>바꾸기 전의 스크립트</source>
        <translation>The script before the changes</translation>
    </message>
    <message>
        <source>바꾼 뒤의 스크립트</source>
        <translation>The script after the changes</translation>
    </message>
    <message>
        <source>적용할 스크립트들</source>
        <translation>The scripts to apply them to</translation>
    </message>
    <message>
        <source>쓰지 않고 바뀔 내용만 보여줍니다.</source>
        <translation>Only shows what would change, writing nothing.</translation>
    </message>
    <message>
        <source>사용법: orvandel apply ORIGINAL EDITED TARGET... [--dry-run]</source>
        <translation>Usage: orvandel apply ORIGINAL EDITED TARGET... [--dry-run]</translation>
    </message>
    <message>
        <source>단계: %1</source>
        <translation>Step: %1</translation>
    </message>
    <message>
        <source>%1: 실패: %2</source>
        <translation>%1: failed: %2</translation>
    </message>
    <message>
        <source>%1: 할 일 없음 (%2)</source>
        <translation>%1: nothing to do (%2)</translation>
    </message>
    <message>
        <source>%1: 미리보기, 쓰지 않음 (%2)</source>
        <translation>%1: preview, not written (%2)</translation>
    </message>
    <message>
        <source>%1: 저장함 (%2)</source>
        <translation>%1: saved (%2)</translation>
    </message>
    <message>
        <source>건너뜀: %1</source>
        <translation>Skipped: %1</translation>
    </message>
</context>
<context>
    <name>orv::ApplySteps</name>
    <message>
        <source>이 스크립트에 그 스위치 줄이 없습니다</source>
        <translation>this script has neither line of that switch</translation>
    </message>
    <message>
        <source>이 스크립트에 그 키가 없습니다</source>
        <translation>this script does not have that key</translation>
    </message>
    <message>
        <source>새 값이 비어 있습니다</source>
        <translation>the new value is empty</translation>
    </message>
    <message>
        <source>새 값을 그대로 쓸 수 없습니다</source>
        <translation>the new value cannot be written as it is</translation>
    </message>
    <message>
        <source>이 스크립트의 값에 끝 표시가 없습니다</source>
        <translation>this script&apos;s value has no end mark</translation>
    </message>
    <message>
        <source>알려진 목록이 아닙니다</source>
        <translation>not a known list</translation>
    </message>
    <message>
        <source>이 스크립트에 목록 표시 줄이 없습니다</source>
        <translation>this script does not have the list&apos;s marker line</translation>
    </message>
    <message>
        <source>이미 목록에 있는 줄입니다</source>
        <translation>the line is already in the list</translation>
    </message>
    <message>
        <source>완성되지 않은 줄입니다</source>
        <translation>the line is incomplete</translation>
    </message>
    <message>
        <source>이 스크립트에 그 줄이 없습니다</source>
        <translation>this script does not have that line</translation>
    </message>
    <message>
        <source>그 스크립트에만 해당하는 변경입니다</source>
        <translation>the change belongs to that script alone</translation>
    </message>
    <message>
        <source>이 스크립트에는 그 목록을 채우는 push 줄이 없습니다</source>
        <translation>this script has no push line filling that list</translation>
    </message>
    <message>
        <source>이 스크립트는 그 키를 여러 번 서로 다른 값으로 정합니다</source>
        <translation>this script sets that key more than once, to different values</translation>
    </message>
    <message>
        <source>적용 (%1 → %2)</source>
        <translation>Applied (%1 → %2)</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>이미 같음</source>
        <translation>Already so</translation>
    </message>
    <message>
        <source>건너뜀: %1</source>
        <translation>Skipped: %1</translation>
    </message>
    <message>
        <source>여러 번 정하는 키인데, 이 스크립트는 그 키를 정하는 횟수가 다릅니다</source>
        <translation>the key is set several times, and this script sets it a different number of times</translation>
    </message>
    <message>
        <source>이 스크립트는 그 값을 다른 꼴로 씁니다</source>
        <translation>this script writes the value in another form</translation>
    </message>
    <message>
        <source>이 스크립트는 그 키를 스위치의 두 값이 아닌 다른 값으로 정합니다</source>
        <translation>this script sets the key to neither of the switch&apos;s values</translation>
    </message>
    <message>
        <source>적용 (이 스크립트에 %1 줄이 없어 목록 끝에 추가)</source>
        <translation>applied (this script has no %1 line, so it went at the end of the list)</translation>
    </message>
    <message>
        <source>건너뜀: %1 (%2)</source>
        <translation>Skipped: %1 (%2)</translation>
    </message>
    <message>
        <source>이미 같음: %1</source>
        <translation>Already so: %1</translation>
    </message>
    <message>
        <source>적용: %1 (%2 → %3)</source>
        <translation>Applied: %1 (%2 → %3)</translation>
    </message>
    <message>
        <source>적용: %1</source>
        <translation>Applied: %1</translation>
    </message>
</context>
<context>
    <name>orv::ApplyToScriptsDialog</name>
    <message>
        <source>다른 스크립트에 적용</source>
        <translation>Apply to other scripts</translation>
    </message>
    <message>
        <source>이 스크립트를 연 뒤에 바꾼 설정이 없습니다.</source>
        <translation>No settings have changed since this script was opened.</translation>
    </message>
    <message>
        <source>적용할 변경 (이 스크립트를 연 뒤에 바꾼 것)</source>
        <translation>Changes to apply (made since this script was opened)</translation>
    </message>
    <message>
        <source>스크립트</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>적용할 스크립트</source>
        <translation>Scripts to apply to</translation>
    </message>
    <message>
        <source>선택한 스크립트에서 바뀔 내용과 각 변경의 결과</source>
        <translation>What changes in the selected script, and each change&apos;s outcome</translation>
    </message>
    <message>
        <source>적용할 스크립트 선택</source>
        <translation>Choose the scripts to apply to</translation>
    </message>
    <message>
        <source>읽을 수 없습니다</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>열려 있는 스크립트에는 적용할 수 없습니다:
%1</source>
        <translation>Changes cannot be applied to the open script:
%1</translation>
    </message>
    <message>
        <source>적용 전</source>
        <translation>Not applied yet</translation>
    </message>
    <message>
        <source>할 일 없음</source>
        <translation>Nothing to do</translation>
    </message>
    <message>
        <source>저장함</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>쓰지 않음: 파일이 바뀜</source>
        <translation>Not written: the file changed</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>바뀌는 줄이 없습니다.</source>
        <translation>No line changes.</translation>
    </message>
    <message>
        <source>미리보기 뒤에 다른 프로그램이 바꾼 파일은 쓰지 않았습니다. 다시 추가해서 확인하세요:
%1</source>
        <translation>Files another program changed after the preview were not written. Add them again to check them:
%1</translation>
    </message>
    <message>
        <source>스크립트|*.js;*.rtf;|모든 파일|*;</source>
        <translation>Scripts|*.js;*.rtf;|All files|*;</translation>
    </message>
</context>
<context>
    <name>orv::ChangesView</name>
    <message>
        <source>변경 내용 보기</source>
        <translation>Show changes</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1: 달라진 줄</source>
        <translation>%1: changed lines</translation>
    </message>
    <message>
        <source>파일을 연 뒤에 한 편집 (저장한 것도 포함)</source>
        <translation>Edits since the file was opened (saved ones included)</translation>
    </message>
    <message>
        <source>파일에 저장된 내용과 달라진 줄</source>
        <translation>Lines that differ from the file as saved</translation>
    </message>
</context>
<context>
    <name>orv::CharacterDialog</name>
    <message>
        <source>캐릭터설정</source>
        <translation>Character settings</translation>
    </message>
    <message>
        <source>포탈 치킨 설정 HP</source>
        <translation>Town portal chicken HP</translation>
    </message>
    <message>
        <source>포탈 치킨 설정 MP</source>
        <translation>Town portal chicken MP</translation>
    </message>
    <message>
        <source>캐릭터 치킨 설정 HP</source>
        <translation>Character chicken HP</translation>
    </message>
    <message>
        <source>캐릭터 치킨 설정 MP</source>
        <translation>Character chicken MP</translation>
    </message>
    <message>
        <source>포션 설정 HP</source>
        <translation>Potion HP</translation>
    </message>
    <message>
        <source>포션 설정 MP</source>
        <translation>Potion MP</translation>
    </message>
    <message>
        <source>포션 설정 RV</source>
        <translation>Potion RV</translation>
    </message>
    <message>
        <source>용병 포션 설정 HP</source>
        <translation>Mercenary potion HP</translation>
    </message>
    <message>
        <source>용병 포션 설정 RV</source>
        <translation>Mercenary potion RV</translation>
    </message>
    <message>
        <source>골드 소지량</source>
        <translation>Gold to carry</translation>
    </message>
    <message>
        <source>도박 시작금액</source>
        <translation>Gambling start amount</translation>
    </message>
    <message>
        <source>도박 종료금액</source>
        <translation>Gambling stop amount</translation>
    </message>
    <message>
        <source>인벤토리 첫째줄</source>
        <translation>Inventory row 1</translation>
    </message>
    <message>
        <source>인벤토리 둘째줄</source>
        <translation>Inventory row 2</translation>
    </message>
    <message>
        <source>인벤토리 셋째줄</source>
        <translation>Inventory row 3</translation>
    </message>
    <message>
        <source>인벤토리 넷째줄</source>
        <translation>Inventory row 4</translation>
    </message>
    <message>
        <source>사용할 아이템 이니 NIP파일 제목</source>
        <translation>Pickit NIP file to use</translation>
    </message>
    <message>
        <source>벨트 첫째칸</source>
        <translation>Belt column 1</translation>
    </message>
    <message>
        <source>벨트 둘째칸</source>
        <translation>Belt column 2</translation>
    </message>
    <message>
        <source>벨트 셋째칸</source>
        <translation>Belt column 3</translation>
    </message>
    <message>
        <source>벨트 넷째칸</source>
        <translation>Belt column 4</translation>
    </message>
    <message>
        <source>마을에서 대기할시간</source>
        <translation>Time to wait in town</translation>
    </message>
    <message>
        <source>사전공격스킬</source>
        <translation>Pre-attack skill</translation>
    </message>
    <message>
        <source>보스에대한 기본기술</source>
        <translation>Boss main skill</translation>
    </message>
    <message>
        <source>보스에대한 기본오라</source>
        <translation>Boss untimed skill</translation>
    </message>
    <message>
        <source>다른사람에게 기본기술</source>
        <translation>Non-boss main skill</translation>
    </message>
    <message>
        <source>다른사람에게 기본오라</source>
        <translation>Non-boss untimed skill</translation>
    </message>
    <message>
        <source>면역인경우 2차스킬</source>
        <translation>Skill for immunes</translation>
    </message>
    <message>
        <source>2차 오라</source>
        <translation>Secondary untimed skill</translation>
    </message>
    <message>
        <source>도박</source>
        <translation>Gamble</translation>
    </message>
    <message>
        <source>링</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>아뮬렛</source>
        <translation>Amulet</translation>
    </message>
    <message>
        <source>써클렛</source>
        <translation>Circlet</translation>
    </message>
    <message>
        <source>코로넷</source>
        <translation>Coronet</translation>
    </message>
    <message>
        <source>상자열기</source>
        <translation>Open chests</translation>
    </message>
    <message>
        <source>맵핵</source>
        <translation>Map hack</translation>
    </message>
    <message>
        <source>패킷쇼핑</source>
        <translation>Packet shopping</translation>
    </message>
    <message>
        <source>샵봇</source>
        <translation>Shop bot</translation>
    </message>
    <message>
        <source>몬스터 클리어 타입</source>
        <translation>Monster clear type</translation>
    </message>
    <message>
        <source>경험치로그기록</source>
        <translation>Log experience</translation>
    </message>
    <message>
        <source>조던 팔리면 마을대기</source>
        <translation>Wait in town after SoJ sale</translation>
    </message>
    <message>
        <source>우버잡기</source>
        <translation>Kill Diablo Clone</translation>
    </message>
    <message>
        <source>포탈 치킨 설정</source>
        <translation>Town portal chicken</translation>
    </message>
    <message>
        <source>HP :</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>MP :</source>
        <translation>MP:</translation>
    </message>
    <message>
        <source>캐릭터 치킨 설정</source>
        <translation>Character chicken</translation>
    </message>
    <message>
        <source>포션 설정</source>
        <translation>Potions</translation>
    </message>
    <message>
        <source>RV :</source>
        <translation>RV:</translation>
    </message>
    <message>
        <source>용병 포션 설정</source>
        <translation>Mercenary potions</translation>
    </message>
    <message>
        <source>0 = 무시 / 1 = 보관</source>
        <translation>0 = ignore / 1 = keep</translation>
    </message>
    <message>
        <source>첫째줄 :</source>
        <translation>Row 1:</translation>
    </message>
    <message>
        <source>둘째줄 :</source>
        <translation>Row 2:</translation>
    </message>
    <message>
        <source>셋째줄 :</source>
        <translation>Row 3:</translation>
    </message>
    <message>
        <source>넷째줄 :</source>
        <translation>Row 4:</translation>
    </message>
    <message>
        <source>골드 소지량 :</source>
        <translation>Gold to carry:</translation>
    </message>
    <message>
        <source>도박 시작금액과 종료할금액</source>
        <translation>Gold to start and stop gambling at</translation>
    </message>
    <message>
        <source>시작금액 :</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>종료금액 :</source>
        <translation>Stop:</translation>
    </message>
    <message>
        <source>도박 품목</source>
        <translation>Items to gamble</translation>
    </message>
    <message>
        <source>hp = 힐링포션     mp = 마나포션     rv = 활력포션</source>
        <translation>hp = Healing     mp = Mana     rv = Rejuvenation</translation>
    </message>
    <message>
        <source>마지막으로 팔린 조던을 기점으로 마을에서 대기할시간</source>
        <translation>Time to wait in town after the last SoJ sold</translation>
    </message>
    <message>
        <source>분 대기후 방을 나감</source>
        <translation>min, then leave the game</translation>
    </message>
    <message>
        <source>사전공격스킬 :</source>
        <translation>Pre-attack skill:</translation>
    </message>
    <message>
        <source>보스에대한 기본기술 :</source>
        <translation>Boss main skill:</translation>
    </message>
    <message>
        <source>보스에대한 기본오라 :</source>
        <translation>Boss untimed skill:</translation>
    </message>
    <message>
        <source>다른사람에게 기본기술 :</source>
        <translation>Non-boss main skill:</translation>
    </message>
    <message>
        <source>다른사람에게 기본오라 :</source>
        <translation>Non-boss untimed skill:</translation>
    </message>
    <message>
        <source>면역인경우 2차스킬 :</source>
        <translation>Skill for immunes:</translation>
    </message>
    <message>
        <source>2차 오라 :</source>
        <translation>Secondary untimed skill:</translation>
    </message>
    <message>
        <source>사용할 아이템 이니 NIP파일 제목 :</source>
        <translation>Pickit NIP file to use:</translation>
    </message>
    <message>
        <source>치킨설정</source>
        <translation>Chicken</translation>
    </message>
    <message>
        <source>인벤토리설정</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>도박설정</source>
        <translation>Gambling</translation>
    </message>
    <message>
        <source>벨트설정</source>
        <translation>Belt</translation>
    </message>
    <message>
        <source>우버설정</source>
        <translation>Uber Diablo</translation>
    </message>
    <message>
        <source>스킬설정</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>기타설정</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>아이템이니설정</source>
        <translation>Pickit</translation>
    </message>
    <message>
        <source>캐릭터 설정을 저장 하시겠습니까?</source>
        <translation>Save the character settings?</translation>
    </message>
</context>
<context>
    <name>orv::CharacterTable</name>
    <message>
        <source>사냥터</source>
        <translation>Hunting</translation>
    </message>
    <message>
        <source>캐릭터</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>직업별 설정</source>
        <translation>Class settings</translation>
    </message>
    <message>
        <source>큐빙</source>
        <translation>Cubing</translation>
    </message>
    <message>
        <source>룬워드</source>
        <translation>Runewords</translation>
    </message>
    <message>
        <source>창고지기</source>
        <translation>Mule</translation>
    </message>
    <message>
        <source>그 밖의 설정</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>창고지기 스크립트입니다 (창고지기설정 창에서 엽니다)</source>
        <translation>a stash keeper (mule) script (open it in the stash keeper window)</translation>
    </message>
    <message>
        <source>설정을 찾지 못했습니다</source>
        <translation>no settings found</translation>
    </message>
</context>
<context>
    <name>orv::CharacterUpgrade</name>
    <message>
        <source>미리보기 뒤에 파일이 바뀌었습니다. 다시 추가해서 확인하세요.</source>
        <translation>The file changed after the preview. Add it again to check it.</translation>
    </message>
    <message>
        <source>폴더를 만들 수 없습니다.</source>
        <translation>The folder cannot be made.</translation>
    </message>
</context>
<context>
    <name>orv::CheckCommand</name>
    <message>
        <source>문법 오류: %1 (%2)</source>
        <translation>syntax error: %1 (%2)</translation>
    </message>
    <message>
        <source>스크립트에서 봇이 잘못 읽을 값, 두 번 정한 설정, 잘못 쓴 듯한 키를 찾습니다.</source>
        <translation>Finds the values the bot would misread, settings set twice and keys that look mistyped in scripts.</translation>
    </message>
    <message>
        <source>점검할 스크립트들</source>
        <translation>the scripts to check</translation>
    </message>
    <message>
        <source>사용법: orvandel check SCRIPT...</source>
        <translation>Usage: orvandel check SCRIPT...</translation>
    </message>
</context>
<context>
    <name>orv::CheckDialog</name>
    <message>
        <source>점검</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>항목을 두 번 누르거나 Enter 키를 누르면 모든 설정에서 그 설정을 보여 줍니다.</source>
        <translation>Double-click an item or press Enter to see its setting in All settings.</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>What</translation>
    </message>
    <message>
        <source>찾은 실수가 없습니다.</source>
        <translation>No mistakes found.</translation>
    </message>
    <message>
        <source>오류 %1개, 경고 %2개를 찾았습니다.</source>
        <translation>Errors: %1, warnings: %2.</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>orv::ClassDialog</name>
    <message>
        <source>어쌔신 전용 스크립트설정</source>
        <translation>Assassin script settings</translation>
    </message>
    <message>
        <source>특수 캐릭터 전용 스크립트 설정</source>
        <translation>Class script settings</translation>
    </message>
    <message>
        <source>어쌔신 전용 스크립트</source>
        <translation>Assassin only</translation>
    </message>
    <message>
        <source>닷지</source>
        <translation>Dodge</translation>
    </message>
    <message>
        <source>트랩 사용</source>
        <translation>Use traps</translation>
    </message>
    <message>
        <source>몬스터와의 거리</source>
        <translation>Distance from monsters</translation>
    </message>
    <message>
        <source>보다 적을경우 회피</source>
        <translation>Dodge below this HP %</translation>
    </message>
    <message>
        <source>액트보스 제외 모든 함정스킬</source>
        <translation>Traps for all but act bosses</translation>
    </message>
    <message>
        <source>액트보스 시전 함정스킬</source>
        <translation>Traps for act bosses</translation>
    </message>
    <message>
        <source>캐릭터 설정을 저장 하시겠습니까?</source>
        <translation>Save the character settings?</translation>
    </message>
    <message>
        <source>네크로맨서 전용 스크립트설정</source>
        <translation>Necromancer script settings</translation>
    </message>
    <message>
        <source>네크로맨서 전용 스크립트</source>
        <translation>Necromancer only</translation>
    </message>
    <message>
        <source>보스 저주</source>
        <translation>Boss curse</translation>
    </message>
    <message>
        <source>몬스터 저주</source>
        <translation>Monster curse</translation>
    </message>
    <message>
        <source>시체폭발</source>
        <translation>Corpse Explosion</translation>
    </message>
    <message>
        <source>골렘</source>
        <translation>Golem</translation>
    </message>
    <message>
        <source>스켈레톤</source>
        <translation>Skeletons</translation>
    </message>
    <message>
        <source>스켈레톤 마법사</source>
        <translation>Skeleton Mages</translation>
    </message>
    <message>
        <source>리바이브</source>
        <translation>Revives</translation>
    </message>
    <message>
        <source>포이즌노바 시간지연</source>
        <translation>Poison Nova delay</translation>
    </message>
    <message>
        <source>아이언골렘 치킨</source>
        <translation>Iron Golem chicken</translation>
    </message>
    <message>
        <source>소서리스 전용 스크립트설정</source>
        <translation>Sorceress script settings</translation>
    </message>
    <message>
        <source>소서리스 전용 스크립트</source>
        <translation>Sorceress only</translation>
    </message>
</context>
<context>
    <name>orv::CommandLine</name>
    <message>
        <source>이번 실행의 언어: ko (한국어) 또는 en (English)</source>
        <translation>Language of this run: ko (한국어) or en (English)</translation>
    </message>
    <message>
        <source>시작할 때 열 스크립트</source>
        <translation>Script to open at start</translation>
    </message>
    <message>
        <source>스크립트는 하나만 열 수 있습니다.</source>
        <translation>Only one script can be opened.</translation>
    </message>
    <message>
        <source>봇 캐릭터 스크립트 설정 편집기.
  orvandel apply ORIGINAL EDITED TARGET... [--dry-run]
    바뀐 설정을 다른 스크립트들에 적용합니다 (창 없이).
  orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out DIR]
    캐릭터들의 설정을 새 기본 스크립트로 옮깁니다.
  orvandel check SCRIPT...
    스크립트에서 봇이 잘못 읽을 값과 실수를 찾습니다.
  orvandel versions PATH
    보관된 이전 버전들을 보여 줍니다 (1이 가장 최근).
  orvandel restore PATH N
    N번 이전 버전을 파일에 되돌려 씁니다 (지금 내용은 버전으로 보관).
  orvandel compare FILE...|FOLDER [--differs] [--csv]
    여러 캐릭터의 설정을 나란히 보여 줍니다.
  orvandel set KEY VALUE FILE...|FOLDER [--dry-run]
    설정 하나를 여러 스크립트에 같은 값으로 씁니다.</source>
        <translation>Settings editor for the bot&apos;s character scripts.
  orvandel apply ORIGINAL EDITED TARGET... [--dry-run]
    Applies the changed settings to other scripts (no window).
  orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out DIR]
    Moves the characters&apos; settings to a new stock script.
  orvandel check SCRIPT...
    Finds the values the bot would misread and other mistakes in scripts.
  orvandel versions PATH
    Lists the earlier versions kept (1 is the latest).
  orvandel restore PATH N
    Writes earlier version N back to the file (what it holds now is kept as a version).
  orvandel compare FILE...|FOLDER [--differs] [--csv]
    Shows several characters&apos; settings side by side.
  orvandel set KEY VALUE FILE...|FOLDER [--dry-run]
    Writes one setting with the same value into many scripts.</translation>
    </message>
    <message>
        <source>캐릭터 한눈에 보기를 엽니다: PATH는 스크립트 여러 개 또는 폴더 하나</source>
        <translation>Opens Characters side by side: PATH is several scripts or one folder</translation>
    </message>
</context>
<context>
    <name>orv::CompareCommand</name>
    <message>
        <source>이 폴더에 스크립트(*.js)가 없습니다.</source>
        <translation>This folder holds no scripts (*.js).</translation>
    </message>
    <message>
        <source>여러 캐릭터 스크립트의 설정을 나란히 보여 줍니다: 한 줄에 설정 하나, 한 칸에 캐릭터 하나. 폴더를 주면 그 안의 스크립트(*.js)를 모두 봅니다 (창고지기 스크립트는 뺍니다).</source>
        <translation>Shows the settings of several characters&apos; scripts side by side: one setting per line, one character per column. Given a folder, every script (*.js) in it is shown (stash keeper scripts are left out).</translation>
    </message>
    <message>
        <source>비교할 스크립트들, 또는 그 폴더</source>
        <translation>The scripts to compare, or their folder</translation>
    </message>
    <message>
        <source>캐릭터마다 다른 설정만 보여 줍니다.</source>
        <translation>Shows only the settings that differ between characters.</translation>
    </message>
    <message>
        <source>CSV로 씁니다: 머리 줄(key, name, 파일 이름들) 다음에 설정마다 한 줄.</source>
        <translation>Writes CSV: a header row (key, name, the file names), then one row per setting.</translation>
    </message>
    <message>
        <source>사용법: orvandel compare FILE...|FOLDER [--differs] [--csv]</source>
        <translation>Usage: orvandel compare FILE...|FOLDER [--differs] [--csv]</translation>
    </message>
    <message>
        <source>%1: 뺐습니다: %2</source>
        <translation>%1: left out: %2</translation>
    </message>
    <message>
        <source>비교할 캐릭터 스크립트가 없습니다.</source>
        <translation>There is no character script to compare.</translation>
    </message>
</context>
<context>
    <name>orv::CrossFileEdit</name>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1에 %2 추가</source>
        <translation>%2 added to %1</translation>
    </message>
    <message>
        <source>%1에서 %2 빼기</source>
        <translation>%2 removed from %1</translation>
    </message>
    <message>
        <source>복구한 작업</source>
        <translation>Recovered work</translation>
    </message>
    <message>
        <source>%1: 캐릭터 %2개</source>
        <translation>%1: %2 characters</translation>
    </message>
</context>
<context>
    <name>orv::CubingDialog</name>
    <message>
        <source>퍼보석</source>
        <translation>Perfect Gem</translation>
    </message>
    <message>
        <source>룬</source>
        <translation>Rune</translation>
    </message>
    <message>
        <source>면죄</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>자수정</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>토파즈</source>
        <translation>Topaz</translation>
    </message>
    <message>
        <source>사파이어</source>
        <translation>Sapphire</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>Emerald</translation>
    </message>
    <message>
        <source>루비</source>
        <translation>Ruby</translation>
    </message>
    <message>
        <source>다이아몬드</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>스컬</source>
        <translation>Skull</translation>
    </message>
    <message>
        <source>엘드룬</source>
        <translation>Eld Rune</translation>
    </message>
    <message>
        <source>티르룬</source>
        <translation>Tir Rune</translation>
    </message>
    <message>
        <source>네프룬</source>
        <translation>Nef Rune</translation>
    </message>
    <message>
        <source>에드룬</source>
        <translation>Eth Rune</translation>
    </message>
    <message>
        <source>아이드룬</source>
        <translation>Ith Rune</translation>
    </message>
    <message>
        <source>탈룬</source>
        <translation>Tal Rune</translation>
    </message>
    <message>
        <source>랄룬</source>
        <translation>Ral Rune</translation>
    </message>
    <message>
        <source>오르트룬</source>
        <translation>Ort Rune</translation>
    </message>
    <message>
        <source>주울룬</source>
        <translation>Thul Rune</translation>
    </message>
    <message>
        <source>앰룬</source>
        <translation>Amn Rune</translation>
    </message>
    <message>
        <source>솔룬</source>
        <translation>Sol Rune</translation>
    </message>
    <message>
        <source>샤에룬</source>
        <translation>Shael Rune</translation>
    </message>
    <message>
        <source>돌룬</source>
        <translation>Dol Rune</translation>
    </message>
    <message>
        <source>헬룬</source>
        <translation>Hel Rune</translation>
    </message>
    <message>
        <source>포룬</source>
        <translation>Io Rune</translation>
    </message>
    <message>
        <source>럼룬</source>
        <translation>Lum Rune</translation>
    </message>
    <message>
        <source>코룬</source>
        <translation>Ko Rune</translation>
    </message>
    <message>
        <source>팔룬</source>
        <translation>Fal Rune</translation>
    </message>
    <message>
        <source>렘룬</source>
        <translation>Lem Rune</translation>
    </message>
    <message>
        <source>풀룬</source>
        <translation>Pul Rune</translation>
    </message>
    <message>
        <source>움룬</source>
        <translation>Um Rune</translation>
    </message>
    <message>
        <source>말룬</source>
        <translation>Mal Rune</translation>
    </message>
    <message>
        <source>아이스트룬</source>
        <translation>Ist Rune</translation>
    </message>
    <message>
        <source>굴룬</source>
        <translation>Gul Rune</translation>
    </message>
    <message>
        <source>벡스룬</source>
        <translation>Vex Rune</translation>
    </message>
    <message>
        <source>오움룬</source>
        <translation>Ohm Rune</translation>
    </message>
    <message>
        <source>로룬</source>
        <translation>Lo Rune</translation>
    </message>
    <message>
        <source>수르룬</source>
        <translation>Sur Rune</translation>
    </message>
    <message>
        <source>베르룬</source>
        <translation>Ber Rune</translation>
    </message>
    <message>
        <source>조룬</source>
        <translation>Jah Rune</translation>
    </message>
    <message>
        <source>차암룬</source>
        <translation>Cham Rune</translation>
    </message>
    <message>
        <source>조드룬</source>
        <translation>Zod Rune</translation>
    </message>
    <message>
        <source>히트파워</source>
        <translation>Hit Power</translation>
    </message>
    <message>
        <source>블러드</source>
        <translation>Blood</translation>
    </message>
    <message>
        <source>캐스터</source>
        <translation>Caster</translation>
    </message>
    <message>
        <source>헬름</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>부츠</source>
        <translation>Boots</translation>
    </message>
    <message>
        <source>글러브</source>
        <translation>Gloves</translation>
    </message>
    <message>
        <source>벨트</source>
        <translation>Belt</translation>
    </message>
    <message>
        <source>쉴드</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>아머</source>
        <translation>Armor</translation>
    </message>
    <message>
        <source>아뮬렛</source>
        <translation>Amulet</translation>
    </message>
    <message>
        <source>링</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>웨폰</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>풀헬름</source>
        <translation>Full Helm</translation>
    </message>
    <message>
        <source>배서넷</source>
        <translation>Basinet</translation>
    </message>
    <message>
        <source>자이언트칸크</source>
        <translation>Giant Conch</translation>
    </message>
    <message>
        <source>캐스크</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>아메트</source>
        <translation>Armet</translation>
    </message>
    <message>
        <source>데스마스크</source>
        <translation>Death Mask</translation>
    </message>
    <message>
        <source>데몬헤드마스크</source>
        <translation>Demonhead</translation>
    </message>
    <message>
        <source>체인부츠</source>
        <translation>Chain Boots</translation>
    </message>
    <message>
        <source>메쉬부츠</source>
        <translation>Mesh Boots</translation>
    </message>
    <message>
        <source>본위브부츠</source>
        <translation>Boneweave Boots</translation>
    </message>
    <message>
        <source>라이트플레이트부츠</source>
        <translation>Light Plated Boots</translation>
    </message>
    <message>
        <source>배틀부츠</source>
        <translation>Battle Boots</translation>
    </message>
    <message>
        <source>미러드부츠</source>
        <translation>Mirrored Boots</translation>
    </message>
    <message>
        <source>데몬하이드부츠</source>
        <translation>Demonhide Boots</translation>
    </message>
    <message>
        <source>와이엄하이드부츠</source>
        <translation>Wyrmhide Boots</translation>
    </message>
    <message>
        <source>체인글러브</source>
        <translation>Chain Gloves</translation>
    </message>
    <message>
        <source>헤비브레이서</source>
        <translation>Heavy Bracers</translation>
    </message>
    <message>
        <source>뱀브레이서</source>
        <translation>Vambraces</translation>
    </message>
    <message>
        <source>샤크스킨글러브</source>
        <translation>Sharkskin Gloves</translation>
    </message>
    <message>
        <source>뱀파이어본</source>
        <translation>Vampirebone Gloves</translation>
    </message>
    <message>
        <source>래더글러브</source>
        <translation>Leather Gloves</translation>
    </message>
    <message>
        <source>데몬하이드글러브</source>
        <translation>Demonhide Gloves</translation>
    </message>
    <message>
        <source>브램블미트</source>
        <translation>Bramble Mitts</translation>
    </message>
    <message>
        <source>헤비벨트</source>
        <translation>Heavy Belt</translation>
    </message>
    <message>
        <source>배틀벨트</source>
        <translation>Battle Belt</translation>
    </message>
    <message>
        <source>트롤벨트</source>
        <translation>Troll Belt</translation>
    </message>
    <message>
        <source>메쉬벨트</source>
        <translation>Mesh Belt</translation>
    </message>
    <message>
        <source>미스릴코일</source>
        <translation>Mithril Coil</translation>
    </message>
    <message>
        <source>라이트벨트</source>
        <translation>Light Belt</translation>
    </message>
    <message>
        <source>샤크스킨벨트</source>
        <translation>Sharkskin Belt</translation>
    </message>
    <message>
        <source>뱀파이어팽벨트</source>
        <translation>Vampirefang Belt</translation>
    </message>
    <message>
        <source>고딕쉴드</source>
        <translation>Gothic Shield</translation>
    </message>
    <message>
        <source>에인션트쉴드</source>
        <translation>Ancient Shield</translation>
    </message>
    <message>
        <source>워드쉴드</source>
        <translation>Ward</translation>
    </message>
    <message>
        <source>스파이크</source>
        <translation>Spiked Shield</translation>
    </message>
    <message>
        <source>바브드쉴드</source>
        <translation>Barbed Shield</translation>
    </message>
    <message>
        <source>블레이드배리어</source>
        <translation>Blade Barrier</translation>
    </message>
    <message>
        <source>스몰쉴드</source>
        <translation>Small Shield</translation>
    </message>
    <message>
        <source>라운드쉴드</source>
        <translation>Round Shield</translation>
    </message>
    <message>
        <source>루나</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>필드플레이트</source>
        <translation>Field Plate</translation>
    </message>
    <message>
        <source>샤크투스아머</source>
        <translation>Sharktooth Armor</translation>
    </message>
    <message>
        <source>크라컨쉘</source>
        <translation>Kraken Shell</translation>
    </message>
    <message>
        <source>플레이트메일</source>
        <translation>Plate Mail</translation>
    </message>
    <message>
        <source>템플라코트</source>
        <translation>Templar Coat</translation>
    </message>
    <message>
        <source>헬포지플레이트</source>
        <translation>Hellforge Plate</translation>
    </message>
    <message>
        <source>라이트아머</source>
        <translation>Light Plate</translation>
    </message>
    <message>
        <source>메이지플레이트</source>
        <translation>Mage Plate</translation>
    </message>
    <message>
        <source>아칸플레이트</source>
        <translation>Archon Plate</translation>
    </message>
    <message>
        <source>유니크무기</source>
        <translation>Unique Weapon</translation>
    </message>
    <message>
        <source>유니크방어구</source>
        <translation>Unique Armor</translation>
    </message>
    <message>
        <source>그랜드참</source>
        <translation>Grand Charm</translation>
    </message>
    <message>
        <source>익셉셔널</source>
        <translation>Exceptional</translation>
    </message>
    <message>
        <source>엘리트</source>
        <translation>Elite</translation>
    </message>
    <message>
        <source>그림헬름</source>
        <translation>Grim Helm</translation>
    </message>
    <message>
        <source>그랜드크라운</source>
        <translation>Grand Crown</translation>
    </message>
    <message>
        <source>슬레이어가드</source>
        <translation>Slayer Guard</translation>
    </message>
    <message>
        <source>토테믹마스크</source>
        <translation>Totemic Mask</translation>
    </message>
    <message>
        <source>하이어러팬트트로피</source>
        <translation>Hierophant Trophy</translation>
    </message>
    <message>
        <source>길디드쉴드</source>
        <translation>Gilded Shield</translation>
    </message>
    <message>
        <source>그림쉴드</source>
        <translation>Grim Shield</translation>
    </message>
    <message>
        <source>서펀트스킨아머</source>
        <translation>Serpentskin Armor</translation>
    </message>
    <message>
        <source>퀴래스</source>
        <translation>Cuirass</translation>
    </message>
    <message>
        <source>메쉬아머</source>
        <translation>Mesh Armor</translation>
    </message>
    <message>
        <source>러셋아머</source>
        <translation>Russet Armor</translation>
    </message>
    <message>
        <source>템플러코트</source>
        <translation>Templar Coat</translation>
    </message>
    <message>
        <source>샤크투쓰아머</source>
        <translation>Sharktooth Armor</translation>
    </message>
    <message>
        <source>데몬하이드새시</source>
        <translation>Demonhide Sash</translation>
    </message>
    <message>
        <source>라이트건틀렛</source>
        <translation>Light Gauntlets</translation>
    </message>
    <message>
        <source>배틀건틀렛</source>
        <translation>Battle Gauntlets</translation>
    </message>
    <message>
        <source>워부츠</source>
        <translation>War Boots</translation>
    </message>
    <message>
        <source>샤크스킨부츠</source>
        <translation>Sharkskin Boots</translation>
    </message>
    <message>
        <source>고딕보우</source>
        <translation>Gothic Bow</translation>
    </message>
    <message>
        <source>노에테세레모니얼자벨린</source>
        <translation>Ceremonial Javelin</translation>
    </message>
    <message>
        <source>에테세레모니얼자벨린</source>
        <translation>Eth Ceremonial Javelin</translation>
    </message>
    <message>
        <source>쓰레셔</source>
        <translation>Thresher</translation>
    </message>
    <message>
        <source>크리스탈소드</source>
        <translation>Crystal Sword</translation>
    </message>
    <message>
        <source>프레일</source>
        <translation>Flail</translation>
    </message>
    <message>
        <source>자이언트쓰레셔</source>
        <translation>Giant Thresher</translation>
    </message>
    <message>
        <source>그레이트폴액스</source>
        <translation>Great Poleaxe</translation>
    </message>
    <message>
        <source>버서커액스</source>
        <translation>Berserker Axe</translation>
    </message>
    <message>
        <source>패이즈블레이드</source>
        <translation>Phase Blade</translation>
    </message>
    <message>
        <source>콜로서스블레이드</source>
        <translation>Colossus Blade</translation>
    </message>
    <message>
        <source>그랜드메추리</source>
        <translation>Grand Matron Bow</translation>
    </message>
    <message>
        <source>메추리</source>
        <translation>Matriarchal Bow</translation>
    </message>
    <message>
        <source>쉐도우보우</source>
        <translation>Shadow Bow</translation>
    </message>
    <message>
        <source>다이아몬드보우</source>
        <translation>Diamond Bow</translation>
    </message>
    <message>
        <source>세이크리드아머</source>
        <translation>Sacred Armor</translation>
    </message>
    <message>
        <source>발록스킨</source>
        <translation>Balrog Skin</translation>
    </message>
    <message>
        <source>래커드플레이트</source>
        <translation>Lacquered Plate</translation>
    </message>
    <message>
        <source>쉐도우플레이트</source>
        <translation>Shadow Plate</translation>
    </message>
    <message>
        <source>그레이트허버크</source>
        <translation>Great Hauberk</translation>
    </message>
    <message>
        <source>모너크</source>
        <translation>Monarch</translation>
    </message>
    <message>
        <source>세이크리드타아지</source>
        <translation>Sacred Targe</translation>
    </message>
    <message>
        <source>세이크리드론다쉬</source>
        <translation>Sacred Rondache</translation>
    </message>
    <message>
        <source>쿠라스트쉴드</source>
        <translation>Kurast Shield</translation>
    </message>
    <message>
        <source>자카럼쉴드</source>
        <translation>Zakarum Shield</translation>
    </message>
    <message>
        <source>보어텍스쉴드</source>
        <translation>Vortex Shield</translation>
    </message>
    <message>
        <source>에테</source>
        <translation>Ethereal</translation>
    </message>
    <message>
        <source>노에테</source>
        <translation>Non-ethereal</translation>
    </message>
    <message>
        <source>보석,룬,면죄 :</source>
        <translation>Gem/Rune:</translation>
    </message>
    <message>
        <source>품목 :</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>크래프트 :</source>
        <translation>Craft:</translation>
    </message>
    <message>
        <source>재료 :</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>업그레이드 :</source>
        <translation>Upgrade:</translation>
    </message>
    <message>
        <source>클래스 :</source>
        <translation>Tier:</translation>
    </message>
    <message>
        <source>소켓뚫기 :</source>
        <translation>Socket:</translation>
    </message>
    <message>
        <source>플레이그 :</source>
        <translation>Ethereal:</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>큐빙설정</source>
        <translation>Cubing settings</translation>
    </message>
    <message>
        <source>큐빙사용</source>
        <translation>Use cubing</translation>
    </message>
    <message>
        <source>큐빙추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>큐빙제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>큐빙 추가하기</source>
        <translation>Add a recipe</translation>
    </message>
    <message>
        <source>큐빙 상태 확인</source>
        <translation>Current recipes</translation>
    </message>
    <message>
        <source>큐빙</source>
        <translation>Cubing</translation>
    </message>
    <message>
        <source>이미 추가 했습니다.</source>
        <translation>Already added.</translation>
    </message>
    <message>
        <source>큐빙 라인이 완성되지 않았습니다.</source>
        <translation>The cubing line is not complete.</translation>
    </message>
    <message>
        <source>스크립트에 //newcubing 줄이 없습니다.</source>
        <translation>The script has no //newcubing line.</translation>
    </message>
    <message>
        <source>제거할 큐빙을 선택해주세요.</source>
        <translation>Please select the recipe to remove.</translation>
    </message>
</context>
<context>
    <name>orv::DeriveSteps</name>
    <message>
        <source>%1: 여러 번 정하는 키인데, 원래 스크립트는 %2번, 바꾼 스크립트는 %3번 정합니다</source>
        <translation>%1: the key is set several times: %2 times in the original script, %3 times in the edited one</translation>
    </message>
    <message>
        <source>%1: 원래 스크립트에 없는 설정입니다 (새 줄은 적용하지 않습니다)</source>
        <translation>%1: the original script does not set this (a new line is not applied)</translation>
    </message>
    <message>
        <source>%1: 바꾼 스크립트에서 지운 설정입니다 (줄 삭제는 적용하지 않습니다)</source>
        <translation>%1: the edited script no longer sets this (a removed line is not applied)</translation>
    </message>
    <message>
        <source>설정이 아닌 다른 줄 %1개가 다릅니다 (주석, 빈 줄, 줄바꿈 등): 적용하지 않습니다</source>
        <translation>%1 other lines that are no setting differ (comments, blank lines, line breaks and the like): not applied</translation>
    </message>
</context>
<context>
    <name>orv::EditStep</name>
    <message>
        <source>켜짐</source>
        <translation>on</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>off</translation>
    </message>
    <message>
        <source>%1 줄 추가: %2</source>
        <translation>%1 line added: %2</translation>
    </message>
    <message>
        <source>%1 줄 제거: %2</source>
        <translation>%1 line removed: %2</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation> and %1 more</translation>
    </message>
</context>
<context>
    <name>orv::FileStore</name>
    <message>
        <source>파일을 읽을 수 없습니다: 다른 프로그램이 이 파일을 쓰고 있습니다. 그 프로그램을 닫은 뒤 다시 여십시오.</source>
        <translation>The file cannot be read: another program is writing it. Close that program, then open the file again.</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source> 원래 파일은 그대로 있습니다.</source>
        <translation> The original file is unchanged.</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: 다른 프로그램이 이 파일을 열어 두고 있습니다. 그 프로그램을 닫은 뒤 다시 저장하십시오.</source>
        <translation>The file cannot be saved: another program has it open. Close that program, then save again.</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: 읽기 전용 파일입니다.</source>
        <translation>The file cannot be saved: it is read-only.</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: %1</source>
        <translation>The file cannot be saved: %1</translation>
    </message>
    <message>
        <source>파일이 없습니다.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>폴더는 열 수 없습니다.</source>
        <translation>A folder cannot be opened.</translation>
    </message>
    <message>
        <source>폴더에는 저장할 수 없습니다.</source>
        <translation>Cannot save to a folder.</translation>
    </message>
    <message>
        <source>파일을 저장할 수 없습니다: 이 폴더는 읽기 전용이라 쓸 수 없습니다.</source>
        <translation>Cannot save the file: this folder is read-only and cannot be written.</translation>
    </message>
</context>
<context>
    <name>orv::HuntingDialog</name>
    <message>
        <source>사냥터 설정</source>
        <translation>Hunting grounds</translation>
    </message>
    <message>
        <source>불타는 시체</source>
        <translation>Corpsefire</translation>
    </message>
    <message>
        <source>불타는 시체 사냥</source>
        <translation>Corpsefire run</translation>
    </message>
    <message>
        <source>머설리엄</source>
        <translation>Mausoleum</translation>
    </message>
    <message>
        <source>머설리엄 사냥</source>
        <translation>Mausoleum run</translation>
    </message>
    <message>
        <source>그리스월드</source>
        <translation>Griswold</translation>
    </message>
    <message>
        <source>라카니쉬 사냥</source>
        <translation>Rakanishu run</translation>
    </message>
    <message>
        <source>지하통로</source>
        <translation>Underground Passage</translation>
    </message>
    <message>
        <source>지하통로 사냥</source>
        <translation>Underground Passage run</translation>
    </message>
    <message>
        <source>콜드크로우</source>
        <translation>Coldcrow</translation>
    </message>
    <message>
        <source>콜드크로우 사냥</source>
        <translation>Coldcrow run</translation>
    </message>
    <message>
        <source>트리스트럼</source>
        <translation>Tristram</translation>
    </message>
    <message>
        <source>트리스트럼 사냥</source>
        <translation>Tristram run</translation>
    </message>
    <message>
        <source>피트</source>
        <translation>Pit</translation>
    </message>
    <message>
        <source>피트 사냥</source>
        <translation>Pit run</translation>
    </message>
    <message>
        <source>트리헤드</source>
        <translation>Treehead</translation>
    </message>
    <message>
        <source>트리헤드 사냥</source>
        <translation>Treehead run</translation>
    </message>
    <message>
        <source>스미스</source>
        <translation>Smith</translation>
    </message>
    <message>
        <source>스미스 사냥</source>
        <translation>Smith run</translation>
    </message>
    <message>
        <source>본애쉬</source>
        <translation>Bone Ash</translation>
    </message>
    <message>
        <source>본애쉬 사냥</source>
        <translation>Bone Ash run</translation>
    </message>
    <message>
        <source>카운테스</source>
        <translation>Countess</translation>
    </message>
    <message>
        <source>카운테스 사냥</source>
        <translation>Countess run</translation>
    </message>
    <message>
        <source>안다리엘</source>
        <translation>Andariel</translation>
    </message>
    <message>
        <source>안다리엘 사냥</source>
        <translation>Andariel run</translation>
    </message>
    <message>
        <source>카우</source>
        <translation>Cows</translation>
    </message>
    <message>
        <source>카우 사냥</source>
        <translation>Cows run</translation>
    </message>
    <message>
        <source>라다먼트</source>
        <translation>Radament</translation>
    </message>
    <message>
        <source>라다먼트 사냥</source>
        <translation>Radament run</translation>
    </message>
    <message>
        <source>콜드웜</source>
        <translation>Coldworm</translation>
    </message>
    <message>
        <source>콜드웜 사냥</source>
        <translation>Coldworm run</translation>
    </message>
    <message>
        <source>고대하수도</source>
        <translation>Ancient Tunnels</translation>
    </message>
    <message>
        <source>고대하수도 사냥</source>
        <translation>Ancient Tunnels run</translation>
    </message>
    <message>
        <source>소환술사</source>
        <translation>Summoner</translation>
    </message>
    <message>
        <source>소환술사 사냥</source>
        <translation>Summoner run</translation>
    </message>
    <message>
        <source>탈라샤무덤</source>
        <translation>Tal Rasha&apos;s Tombs</translation>
    </message>
    <message>
        <source>탈라샤무덤 사냥</source>
        <translation>Tal Rasha&apos;s Tombs run</translation>
    </message>
    <message>
        <source>듀리엘</source>
        <translation>Duriel</translation>
    </message>
    <message>
        <source>듀리엘 사냥</source>
        <translation>Duriel run</translation>
    </message>
    <message>
        <source>소환술사 전체사냥</source>
        <translation>Full clear</translation>
    </message>
    <message>
        <source>스톰트리</source>
        <translation>Stormtree</translation>
    </message>
    <message>
        <source>스톰트리 사냥</source>
        <translation>Stormtree run</translation>
    </message>
    <message>
        <source>쿠라스트</source>
        <translation>Kurast Temples</translation>
    </message>
    <message>
        <source>쿠라스트 사냥</source>
        <translation>Kurast Temples run</translation>
    </message>
    <message>
        <source>아이스호크</source>
        <translation>Icehawk</translation>
    </message>
    <message>
        <source>아이스호크 사냥</source>
        <translation>Icehawk run</translation>
    </message>
    <message>
        <source>엔두구</source>
        <translation>Endugu</translation>
    </message>
    <message>
        <source>엔두구 사냥</source>
        <translation>Endugu run</translation>
    </message>
    <message>
        <source>트라빈컬</source>
        <translation>Travincal</translation>
    </message>
    <message>
        <source>트라빈컬 사냥</source>
        <translation>Travincal run</translation>
    </message>
    <message>
        <source>메피스토</source>
        <translation>Mephisto</translation>
    </message>
    <message>
        <source>메피스토 사냥</source>
        <translation>Mephisto run</translation>
    </message>
    <message>
        <source>외각대초원</source>
        <translation>Outer Steppes</translation>
    </message>
    <message>
        <source>외각대초원 사냥</source>
        <translation>Outer Steppes run</translation>
    </message>
    <message>
        <source>이주얼</source>
        <translation>Izual</translation>
    </message>
    <message>
        <source>이주얼 사냥</source>
        <translation>Izual run</translation>
    </message>
    <message>
        <source>헤파스토</source>
        <translation>Hephasto</translation>
    </message>
    <message>
        <source>헤파스토 사냥</source>
        <translation>Hephasto run</translation>
    </message>
    <message>
        <source>디아블로</source>
        <translation>Diablo</translation>
    </message>
    <message>
        <source>디아블로 사냥</source>
        <translation>Diablo run</translation>
    </message>
    <message>
        <source>핀들스킨</source>
        <translation>Pindleskin</translation>
    </message>
    <message>
        <source>핀들스킨 사냥</source>
        <translation>Pindleskin run</translation>
    </message>
    <message>
        <source>니라트하크</source>
        <translation>Nihlathak</translation>
    </message>
    <message>
        <source>니라트하크 사냥</source>
        <translation>Nihlathak run</translation>
    </message>
    <message>
        <source>엘드리치</source>
        <translation>Eldritch</translation>
    </message>
    <message>
        <source>엘드리치 사냥</source>
        <translation>Eldritch run</translation>
    </message>
    <message>
        <source>아이백</source>
        <translation>Eyeback</translation>
    </message>
    <message>
        <source>아이백 사냥</source>
        <translation>Eyeback run</translation>
    </message>
    <message>
        <source>샤프투쓰</source>
        <translation>Sharptooth</translation>
    </message>
    <message>
        <source>샤프투쓰 사냥</source>
        <translation>Sharptooth run</translation>
    </message>
    <message>
        <source>어배던</source>
        <translation>Abaddon</translation>
    </message>
    <message>
        <source>어배던 사냥</source>
        <translation>Abaddon run</translation>
    </message>
    <message>
        <source>프로즌스타인</source>
        <translation>Frozenstein</translation>
    </message>
    <message>
        <source>프로즌스타인 사냥</source>
        <translation>Frozenstein run</translation>
    </message>
    <message>
        <source>본소우</source>
        <translation>Bonesaw</translation>
    </message>
    <message>
        <source>본소우 사냥</source>
        <translation>Bonesaw run</translation>
    </message>
    <message>
        <source>스냅치프</source>
        <translation>Snapchip</translation>
    </message>
    <message>
        <source>스냅치프 사냥</source>
        <translation>Snapchip run</translation>
    </message>
    <message>
        <source>월드쓰론</source>
        <translation>Worldstone Keep</translation>
    </message>
    <message>
        <source>월드쓰론 사냥</source>
        <translation>Worldstone Keep run</translation>
    </message>
    <message>
        <source>바알</source>
        <translation>Baal</translation>
    </message>
    <message>
        <source>바알 사냥</source>
        <translation>Baal run</translation>
    </message>
    <message>
        <source>액트1</source>
        <translation>Act 1</translation>
    </message>
    <message>
        <source>액트2</source>
        <translation>Act 2</translation>
    </message>
    <message>
        <source>액트3</source>
        <translation>Act 3</translation>
    </message>
    <message>
        <source>액트4</source>
        <translation>Act 4</translation>
    </message>
    <message>
        <source>액트5</source>
        <translation>Act 5</translation>
    </message>
</context>
<context>
    <name>orv::LineDifference</name>
    <message>
        <source>변경 내용이 없습니다.</source>
        <translation>There are no changes.</translation>
    </message>
</context>
<context>
    <name>orv::MainWindow</name>
    <message>
        <source>바바리안</source>
        <translation>Barbarian</translation>
    </message>
    <message>
        <source>소서리스</source>
        <translation>Sorceress</translation>
    </message>
    <message>
        <source>팔라딘</source>
        <translation>Paladin</translation>
    </message>
    <message>
        <source>네크로맨서</source>
        <translation>Necromancer</translation>
    </message>
    <message>
        <source>어쌔신</source>
        <translation>Assassin</translation>
    </message>
    <message>
        <source>드루이드</source>
        <translation>Druid</translation>
    </message>
    <message>
        <source>아마존</source>
        <translation>Amazon</translation>
    </message>
    <message>
        <source>Script File Open</source>
        <translation>Script File Open</translation>
    </message>
    <message>
        <source>Script File Reset</source>
        <translation>Script File Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>캐릭터 스크립트 확인</source>
        <translation>Character script</translation>
    </message>
    <message>
        <source>캐릭터 특수전용 스크립트 설정</source>
        <translation>Class-specific settings</translation>
    </message>
    <message>
        <source>모든 설정이 끝나고 저장</source>
        <translation>Save when all is set</translation>
    </message>
    <message>
        <source>사냥터(&amp;G)</source>
        <translation>&amp;Hunting</translation>
    </message>
    <message>
        <source>사냥터설정</source>
        <translation>Hunting grounds</translation>
    </message>
    <message>
        <source>캐릭터(&amp;C)</source>
        <translation>&amp;Character</translation>
    </message>
    <message>
        <source>캐릭터설정</source>
        <translation>Character settings</translation>
    </message>
    <message>
        <source>큐빙(&amp;B)</source>
        <translation>Cu&amp;bing</translation>
    </message>
    <message>
        <source>큐빙설정</source>
        <translation>Cubing settings</translation>
    </message>
    <message>
        <source>큐빙추가하기</source>
        <translation>Add cubing</translation>
    </message>
    <message>
        <source>룬워드(&amp;R)</source>
        <translation>&amp;Runewords</translation>
    </message>
    <message>
        <source>룬워드설정</source>
        <translation>Runeword settings</translation>
    </message>
    <message>
        <source>룬워드추가하기</source>
        <translation>Add runewords</translation>
    </message>
    <message>
        <source>창고지기(&amp;S)</source>
        <translation>Mu&amp;le</translation>
    </message>
    <message>
        <source>창고지기설정</source>
        <translation>Mule settings</translation>
    </message>
    <message>
        <source>홈페이지(&amp;H)</source>
        <translation>Home&amp;page</translation>
    </message>
    <message>
        <source>네이버카페</source>
        <translation>Naver cafe</translation>
    </message>
    <message>
        <source>유튜브</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>도움말(&amp;P)</source>
        <translation>Hel&amp;p</translation>
    </message>
    <message>
        <source>파일(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>스크립트 열기</source>
        <translation>Open script</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>최근 파일</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>이전 버전...</source>
        <translation>Earlier versions...</translation>
    </message>
    <message>
        <source>다른 스크립트에 적용</source>
        <translation>Apply to other scripts</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>변경 내용 보기</source>
        <translation>Show changes</translation>
    </message>
    <message>
        <source>모든 설정</source>
        <translation>All settings</translation>
    </message>
    <message>
        <source>설정 찾기</source>
        <translation>Find setting</translation>
    </message>
    <message>
        <source>복구한 작업</source>
        <translation>Recovered work</translation>
    </message>
    <message>
        <source>큐빙추가 기능은 업데이트 예정입니다.</source>
        <translation>Adding cubing recipes will come in an update.</translation>
    </message>
    <message>
        <source>룬워드추가 기능은 업데이트 예정입니다.</source>
        <translation>Adding runewords will come in an update.</translation>
    </message>
    <message>
        <source>카페주소를 복사 하시겠습니까?</source>
        <translation>Copy the cafe&apos;s address?</translation>
    </message>
    <message>
        <source>카페주소가 복사 되었습니다.</source>
        <translation>The cafe&apos;s address was copied.</translation>
    </message>
    <message>
        <source>유튜브 주소를 복사 하시겠습니까?</source>
        <translation>Copy the YouTube address?</translation>
    </message>
    <message>
        <source>유튜브 주소가 복사 되었습니다.</source>
        <translation>The YouTube address was copied.</translation>
    </message>
    <message>
        <source>저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?</source>
        <translation>There are unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>저장하지 않은 작업이 남아 있습니다. 복구하시겠습니까?</source>
        <translation>Unsaved work was left behind. Recover it?</translation>
    </message>
    <message>
        <source>이 파일은 지금 읽을 수 없습니다. 복구하면 그 뒤에 저장할 때 새로 만들어집니다.</source>
        <translation>This file cannot be read now. If you recover the work, the file is made anew when you next save.</translation>
    </message>
    <message>
        <source>이 파일은 그 작업 뒤에 다른 프로그램에서 변경되었습니다. 복구하면 지금 파일의 내용 위에 그 작업을 되살립니다.</source>
        <translation>Another program changed this file after that work. Recovering puts the work back over the file as it is now.</translation>
    </message>
    <message>
        <source>모든설정을 저장하시겠습니까?</source>
        <translation>Save all settings?</translation>
    </message>
    <message>
        <source>주소창에 컨트롤 + V키를 입력하세요.</source>
        <translation>Press Ctrl + V in the browser&apos;s address bar.</translation>
    </message>
    <message>
        <source>이프로그램과 연동되는 Kestrun버전은 20.6.7.100 버전입니다.</source>
        <translation>This program works with Kestrun version 20.6.7.100.</translation>
    </message>
    <message>
        <source>Orvandel전용 Kestrun를 사용하셔야 오류가 없습니다.</source>
        <translation>Use the Kestrun made for Orvandel to avoid errors.</translation>
    </message>
    <message>
        <source>프로그램에 문제가 있을시 카페에오셔서 문의주세요.</source>
        <translation>If the program has a problem, ask us at the cafe.</translation>
    </message>
    <message>
        <source>만든 사람: Orvandel 개발팀</source>
        <translation>Made by: the Orvandel developers</translation>
    </message>
    <message>
        <source>점검</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>%1은(는) 전용 설정 창이 없습니다. 모든 설정에서 이 캐릭터의 설정을 바꿀 수 있습니다.</source>
        <translation>%1 has no settings window of its own. Change this character&apos;s settings in All settings.</translation>
    </message>
    <message>
        <source>새 기본 스크립트로 옮기기</source>
        <translation>Move to a new stock script</translation>
    </message>
    <message>
        <source>캐릭터 한눈에 보기</source>
        <translation>Characters side by side</translation>
    </message>
</context>
<context>
    <name>orv::MuleDialog</name>
    <message>
        <source>창고지기설정</source>
        <translation>Mule settings</translation>
    </message>
    <message>
        <source>수정내용 저장</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>창고지기 프로필명</source>
        <translation>Mule profile</translation>
    </message>
    <message>
        <source>창고지기 계정</source>
        <translation>Mule account</translation>
    </message>
    <message>
        <source>창고지기 비밀번호</source>
        <translation>Mule password</translation>
    </message>
    <message>
        <source>창고지기 캐릭명</source>
        <translation>Mule character name</translation>
    </message>
    <message>
        <source>서버</source>
        <translation>Realm</translation>
    </message>
    <message>
        <source>창고지기 계정에 최대 생성될 캐릭수</source>
        <translation>Most characters per mule account</translation>
    </message>
    <message>
        <source>창고지기가 만들 방제목 과 방비번</source>
        <translation>Mule game name and password</translation>
    </message>
    <message>
        <source>창고지기를 이용할 봇들의 프로필명</source>
        <translation>Profiles of the bots using the mule</translation>
    </message>
    <message>
        <source>첫번째 봇 프로필명</source>
        <translation>First bot profile</translation>
    </message>
    <message>
        <source>확장팩</source>
        <translation>Expansion</translation>
    </message>
    <message>
        <source>래더캐릭</source>
        <translation>Ladder</translation>
    </message>
    <message>
        <source>하드코어</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>첫번째 봇 프로필 시디키 해제</source>
        <translation>Release the first bot profile&apos;s CD key</translation>
    </message>
    <message>
        <source>창고지기 스크립트 불러오기</source>
        <translation>Load mule script</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>비밀번호 보기</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>시디키가 8개일경우 봇8개 + 창고지기사용 설정</source>
        <translation>With 8 CD keys: 8 bots + the mule</translation>
    </message>
    <message>
        <source>설정을 저장하시겠습니까?</source>
        <translation>Save the settings?</translation>
    </message>
</context>
<context>
    <name>orv::RecoveryFile</name>
    <message>
        <source>복구 파일을 둘 폴더를 쓸 수 없습니다.</source>
        <translation>The folder for recovery files cannot be written.</translation>
    </message>
</context>
<context>
    <name>orv::RunewordDialog</name>
    <message>
        <source>통찰</source>
        <translation>Insight</translation>
    </message>
    <message>
        <source>콜투암스</source>
        <translation>Call to Arms</translation>
    </message>
    <message>
        <source>죽숨</source>
        <translation>Breath of the Dying</translation>
    </message>
    <message>
        <source>검딸</source>
        <translation>Bramble</translation>
    </message>
    <message>
        <source>명굴</source>
        <translation>Chains of Honor</translation>
    </message>
    <message>
        <source>오심</source>
        <translation>Heart of the Oak</translation>
    </message>
    <message>
        <source>고뇌</source>
        <translation>Grief</translation>
    </message>
    <message>
        <source>마소</source>
        <translation>Last Wish</translation>
    </message>
    <message>
        <source>무공</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>신뢰</source>
        <translation>Faith</translation>
    </message>
    <message>
        <source>인내</source>
        <translation>Fortitude</translation>
    </message>
    <message>
        <source>스피리트</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>수수께끼</source>
        <translation>Enigma</translation>
    </message>
    <message>
        <source>쓰레셔</source>
        <translation>Thresher</translation>
    </message>
    <message>
        <source>자이언트쓰레셔</source>
        <translation>Giant Thresher</translation>
    </message>
    <message>
        <source>그레이트폴엑스</source>
        <translation>Great Poleaxe</translation>
    </message>
    <message>
        <source>버서커액스</source>
        <translation>Berserker Axe</translation>
    </message>
    <message>
        <source>패이즈블레이드</source>
        <translation>Phase Blade</translation>
    </message>
    <message>
        <source>콜로서스블레이드</source>
        <translation>Colossus Sword</translation>
    </message>
    <message>
        <source>크리스탈소드</source>
        <translation>Crystal Sword</translation>
    </message>
    <message>
        <source>그랜드메추리</source>
        <translation>Grand Matron Bow</translation>
    </message>
    <message>
        <source>메추리</source>
        <translation>Matriarchal Bow</translation>
    </message>
    <message>
        <source>쉐도우보우</source>
        <translation>Shadow Bow</translation>
    </message>
    <message>
        <source>다이아몬드보우</source>
        <translation>Diamond Bow</translation>
    </message>
    <message>
        <source>프레일</source>
        <translation>Flail</translation>
    </message>
    <message>
        <source>세이크리드아머</source>
        <translation>Sacred Armor</translation>
    </message>
    <message>
        <source>아칸플레이트</source>
        <translation>Archon Plate</translation>
    </message>
    <message>
        <source>크라컨쉘</source>
        <translation>Kraken Shell</translation>
    </message>
    <message>
        <source>발록스킨</source>
        <translation>Balrog Skin</translation>
    </message>
    <message>
        <source>래쿼드플레이트</source>
        <translation>Lacquered Plate</translation>
    </message>
    <message>
        <source>쉐도우플레이트</source>
        <translation>Shadow Plate</translation>
    </message>
    <message>
        <source>메이지플레이트</source>
        <translation>Mage Plate</translation>
    </message>
    <message>
        <source>모너크</source>
        <translation>Monarch</translation>
    </message>
    <message>
        <source>세이크리드타아지</source>
        <translation>Sacred Targe</translation>
    </message>
    <message>
        <source>세이크리드론다쉬</source>
        <translation>Sacred Rondache</translation>
    </message>
    <message>
        <source>쿠라스트쉴드</source>
        <translation>Kurast Shield</translation>
    </message>
    <message>
        <source>자카럼쉴드</source>
        <translation>Zakarum Shield</translation>
    </message>
    <message>
        <source>볼텍스쉴드</source>
        <translation>Vortex Shield</translation>
    </message>
    <message>
        <source>노에테</source>
        <translation>Non-ethereal</translation>
    </message>
    <message>
        <source>에테</source>
        <translation>Ethereal</translation>
    </message>
    <message>
        <source>룬워드 품목 :</source>
        <translation>Runeword:</translation>
    </message>
    <message>
        <source>룬워드 재료 :</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>플레이그 :</source>
        <translation>Ethereal:</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>룬워드설정</source>
        <translation>Runeword settings</translation>
    </message>
    <message>
        <source>룬워드사용</source>
        <translation>Make runewords</translation>
    </message>
    <message>
        <source>룬워드추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>룬워드제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>룬워드 추가하기</source>
        <translation>Add a runeword</translation>
    </message>
    <message>
        <source>룬워드 상태 확인</source>
        <translation>Current runewords</translation>
    </message>
    <message>
        <source>룬워드</source>
        <translation>Runeword</translation>
    </message>
    <message>
        <source>이미 추가 했습니다.</source>
        <translation>Already added.</translation>
    </message>
    <message>
        <source>룬워드 라인이 완성되지 않았습니다.</source>
        <translation>The runeword line is not complete.</translation>
    </message>
    <message>
        <source>스크립트에 //newruneword 줄이 없습니다.</source>
        <translation>The script has no //newruneword line.</translation>
    </message>
    <message>
        <source>제거할 룬워드 품목을 선택해주세요.</source>
        <translation>Please select the runeword to remove.</translation>
    </message>
</context>
<context>
    <name>orv::ScriptCheck</name>
    <message>
        <source>true 나 false 여야 하는데 따옴표로 묶은 글자입니다 (봇은 글자를 참으로 읽습니다)</source>
        <translation>it must be true or false, but it is a quoted text (the bot reads a text as true)</translation>
    </message>
    <message>
        <source>숫자여야 하는데 따옴표로 묶은 글자입니다</source>
        <translation>it must be a number, but it is a quoted text</translation>
    </message>
    <message>
        <source>숫자여야 하는데 true 나 false 입니다</source>
        <translation>it must be a number, but it is true or false</translation>
    </message>
    <message>
        <source>따옴표로 묶은 글자여야 하는데 따옴표가 없습니다</source>
        <translation>it must be a quoted text, but it has no quotes</translation>
    </message>
    <message>
        <source>[ ] 목록이어야 하는데 목록이 아닙니다</source>
        <translation>it must be a [ ] list, but it is not one</translation>
    </message>
    <message>
        <source>%1: %2 은(는) 스크립트가 정하지 않은 이름이라 봇이 참조 오류로 멈춥니다. 소문자 %3 (으)로 쓰세요.</source>
        <translation>%1: %2 is a name the script never defines, so the bot stops with a reference error. Write %3 in lower case.</translation>
    </message>
    <message>
        <source>%1.push: 알려진 목록이 아닙니다. %2.push 를 뜻했나요?</source>
        <translation>%1.push: not a known list. Did you mean %2.push?</translation>
    </message>
    <message>
        <source>%1 = %2: %3.</source>
        <translation>%1 = %2: %3.</translation>
    </message>
    <message>
        <source>%1 = %2: %3 에서 %4 사이여야 합니다.</source>
        <translation>%1 = %2: it must be between %3 and %4.</translation>
    </message>
    <message>
        <source>%1: 알려진 설정이 아닙니다. %2 을(를) 뜻했나요?</source>
        <translation>%1: not a known setting. Did you mean %2?</translation>
    </message>
    <message>
        <source>%1: %2번째 줄에서 %3 (으)로 정한 값을 이 줄이 %4 (으)로 다시 정합니다. 봇은 나중 값을 씁니다.</source>
        <translation>%1: set to %3 on line %2 and set again to %4 on this line. The bot uses the later value.</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>error</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>orv::ScriptDocument</name>
    <message>
        <source>RTF 형식의 파일이 아닙니다.</source>
        <translation>The file is not in RTF format.</translation>
    </message>
</context>
<context>
    <name>orv::ScriptFile</name>
    <message>
        <source>파일(js)</source>
        <translation>Files (js)</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>파일이 다른 프로그램에서 변경되었습니다. 덮어쓰시겠습니까?</source>
        <translation>Another program has changed the file. Overwrite it?</translation>
    </message>
    <message>
        <source>저장했습니다. 다만 덮어쓴 파일의 이전 버전은 보관하지 못했습니다.

%1</source>
        <translation>Saved, but the earlier version of the overwritten file could not be kept.

%1</translation>
    </message>
    <message>
        <source>%1번째 줄: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>… 그 밖에 %1개 (편집 → 점검)</source>
        <translation>… and %1 more (Edit → Check)</translation>
    </message>
    <message>
        <source>텍스트가 아닌 바이너리 파일이라 열지 않았습니다. 스크립트(.js) 파일을 고르십시오.</source>
        <translation>This is a binary file, not text, so it was not opened. Choose a script (.js) file.</translation>
    </message>
    <message>
        <source>빈 파일입니다. 내용이 없는 스크립트로 열었습니다.</source>
        <translation>The file is empty. It was opened as a script with no content.</translation>
    </message>
    <message>
        <source>이 파일이 디스크에서 삭제되었습니다. 다시 저장하시겠습니까?</source>
        <translation>This file has been deleted from the disk. Save it again?</translation>
    </message>
    <message>
        <source>다른 이름으로 저장하시겠습니까?</source>
        <translation>Save it under another name?</translation>
    </message>
</context>
<context>
    <name>orv::SetCommand</name>
    <message>
        <source>%1: 건너뜀: 이 스크립트에 %2 키가 없습니다</source>
        <translation>%1: skipped: this script has no key %2</translation>
    </message>
    <message>
        <source>%1: 실패: %2</source>
        <translation>%1: failed: %2</translation>
    </message>
    <message>
        <source>설정 하나를 여러 스크립트에 같은 값으로 씁니다. 값은 모든 설정 표에 입력하듯이 씁니다 (숫자는 그대로, 글자는 따옴표 없이, 참/거짓 설정은 true 나 false). 키를 여러 번 정한 스크립트에서는 봇이 마지막으로 읽는 줄을 바꿉니다.</source>
        <translation>Writes one setting with the same value into many scripts. Type the value as in the All settings table (a number as it is, a text without quotes, true or false for a true/false setting). In a script that sets the key several times, the line the bot reads last is changed.</translation>
    </message>
    <message>
        <source>설정의 키 (예: Config.HealHP)</source>
        <translation>The setting&apos;s key (for example Config.HealHP)</translation>
    </message>
    <message>
        <source>쓸 값</source>
        <translation>The value to write</translation>
    </message>
    <message>
        <source>바꿀 스크립트들, 또는 그 폴더</source>
        <translation>The scripts to change, or their folder</translation>
    </message>
    <message>
        <source>쓰지 않고 바뀔 내용만 보여줍니다.</source>
        <translation>Only shows what would change, writing nothing.</translation>
    </message>
    <message>
        <source>사용법: orvandel set KEY VALUE FILE...|FOLDER [--dry-run]</source>
        <translation>Usage: orvandel set KEY VALUE FILE...|FOLDER [--dry-run]</translation>
    </message>
    <message>
        <source>%1: 뺐습니다: %2</source>
        <translation>%1: left out: %2</translation>
    </message>
    <message>
        <source>%1: 미리보기, 쓰지 않음: %2</source>
        <translation>%1: preview, not written: %2</translation>
    </message>
    <message>
        <source>%1: 저장함: %2</source>
        <translation>%1: saved: %2</translation>
    </message>
</context>
<context>
    <name>orv::SideBySideDialog</name>
    <message>
        <source>텍스트가 아닌 파일</source>
        <translation>not a text file</translation>
    </message>
    <message>
        <source>창고지기 스크립트</source>
        <translation>a mule script</translation>
    </message>
    <message>
        <source>설정을 찾지 못함</source>
        <translation>no settings found</translation>
    </message>
    <message>
        <source>캐릭터 한눈에 보기</source>
        <translation>Characters side by side</translation>
    </message>
    <message>
        <source>폴더 열기...</source>
        <translation>Open folder...</translation>
    </message>
    <message>
        <source>폴더에 있는 캐릭터 스크립트(.js)를 모두 엽니다</source>
        <translation>Opens every character script (.js) in a folder</translation>
    </message>
    <message>
        <source>파일 열기...</source>
        <translation>Open files...</translation>
    </message>
    <message>
        <source>찾기:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>설정, 이름 또는 값 (예: HealHP)</source>
        <translation>Setting, name or value (e.g. HealHP)</translation>
    </message>
    <message>
        <source>바뀐 설정만</source>
        <translation>Changed only</translation>
    </message>
    <message>
        <source>다른 것만</source>
        <translation>Differing only</translation>
    </message>
    <message>
        <source>캐릭터마다 값이 다른 설정만 보입니다</source>
        <translation>Shows only the settings whose values differ between characters</translation>
    </message>
    <message>
        <source>이 값을 모두에게</source>
        <translation>This value to all</translation>
    </message>
    <message>
        <source>고른 칸의 값을 이 설정이 있는 다른 캐릭터 모두에게 씁니다</source>
        <translation>Writes the current cell&apos;s value to every other character that has this setting</translation>
    </message>
    <message>
        <source>선택한 캐릭터에게</source>
        <translation>To the selected characters</translation>
    </message>
    <message>
        <source>현재 칸의 값을 같은 줄에서 함께 선택한 캐릭터들에게 씁니다</source>
        <translation>Writes the current cell&apos;s value to the characters selected on the same row</translation>
    </message>
    <message>
        <source>목록 값:</source>
        <translation>List value:</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>선택한 캐릭터들의 목록에 이 값을 한 줄 더합니다</source>
        <translation>Adds a line with this value to the selected characters&apos; lists</translation>
    </message>
    <message>
        <source>목록에서 빼기</source>
        <translation>Remove from list</translation>
    </message>
    <message>
        <source>선택한 캐릭터들의 목록에서 이 값의 줄을 뺍니다</source>
        <translation>Removes the line with this value from the selected characters&apos; lists</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>CSV로 저장...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>바뀐 스크립트를 모두 저장합니다 (Ctrl+S)</source>
        <translation>Saves every changed script (Ctrl+S)</translation>
    </message>
    <message>
        <source>캐릭터 한눈에 보기에서 저장하지 않은 작업이 남아 있습니다. 복구하시겠습니까?</source>
        <translation>Unsaved work was left behind in Characters side by side. Recover it?</translation>
    </message>
    <message>
        <source>모든 주제</source>
        <translation>All topics</translation>
    </message>
    <message>
        <source>그 밖의 설정</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>캐릭터 스크립트를 찾지 못했습니다.</source>
        <translation>No character script was found.</translation>
    </message>
    <message>
        <source>캐릭터 스크립트가 있는 폴더</source>
        <translation>Folder of the character scripts</translation>
    </message>
    <message>
        <source>캐릭터 스크립트 고르기</source>
        <translation>Choose character scripts</translation>
    </message>
    <message>
        <source>파일(js)</source>
        <translation>Files (js)</translation>
    </message>
    <message>
        <source>캐릭터가 아니라서 뺀 파일 %1개: %2</source>
        <translation>Left out, not characters (%1): %2</translation>
    </message>
    <message>
        <source>저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?</source>
        <translation>There are unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>이 설정이 없어 건너뛴 캐릭터: %1</source>
        <translation>Skipped (the setting is not in their script): %1</translation>
    </message>
    <message>
        <source>목록이 없거나 이미 그 값이 있어 건너뛴 캐릭터: %1</source>
        <translation>Skipped (no such list, or the value is there already): %1</translation>
    </message>
    <message>
        <source>목록에 그 값이 없어 건너뛴 캐릭터: %1</source>
        <translation>Skipped (the value is not in their list): %1</translation>
    </message>
    <message>
        <source>표를 CSV로 저장</source>
        <translation>Save the table as CSV</translation>
    </message>
    <message>
        <source>%1 / %2개</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>orv::SideBySideModel</name>
    <message>
        <source>그 밖의 설정</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>목록의 값은 목록에 추가하거나 목록에서 빼서 바꿉니다.</source>
        <translation>A list&apos;s values are changed by adding them to the list or removing them from it.</translation>
    </message>
    <message>
        <source>설정이 아닌 줄입니다.</source>
        <translation>This line is not a setting.</translation>
    </message>
    <message>
        <source>이 캐릭터의 스크립트에는 이 설정이 없습니다.</source>
        <translation>This character&apos;s script does not have this setting.</translation>
    </message>
    <message>
        <source>복구한 작업</source>
        <translation>Recovered work</translation>
    </message>
    <message>
        <source>목록(push 줄)인 설정을 고르십시오.</source>
        <translation>Choose a setting that is a list (push lines).</translation>
    </message>
    <message>
        <source>이 스크립트에는 이 설정이 없습니다.</source>
        <translation>This script does not set this.</translation>
    </message>
    <message>
        <source>이 스크립트는 이 설정을 %1번 씁니다: %2. 봇은 마지막 값을 씁니다.</source>
        <translation>This script sets this %1 times: %2. The bot uses the last value.</translation>
    </message>
    <message>
        <source>열 때 값: %1</source>
        <translation>Value when opened: %1</translation>
    </message>
    <message>
        <source>캐릭터마다 값이 다릅니다.</source>
        <translation>The characters&apos; values differ.</translation>
    </message>
</context>
<context>
    <name>orv::SwitchBinding</name>
    <message>
        <source>스크립트에 &apos;%1&apos; 설정 줄이 없어 바꿀 수 없습니다.</source>
        <translation>The script has no &apos;%1&apos; line, so it cannot be changed.</translation>
    </message>
    <message>
        <source>열린 스크립트가 없습니다. 먼저 스크립트를 여세요.</source>
        <translation>No script is open. Open a script first.</translation>
    </message>
</context>
<context>
    <name>orv::TargetScript</name>
    <message>
        <source>미리보기 뒤에 파일이 바뀌었습니다. 다시 추가해서 확인하세요.</source>
        <translation>The file changed after the preview. Add it again to check it.</translation>
    </message>
</context>
<context>
    <name>orv::TextCodec</name>
    <message>
        <source>스크립트에 이 파일의 인코딩(%1)으로 저장할 수 없는 문자가 있습니다.</source>
        <translation>The script has characters that this file&apos;s encoding (%1) cannot hold.</translation>
    </message>
</context>
<context>
    <name>orv::UnwrittenFields</name>
    <message>
        <source>%1 칸이 비어 있어 저장하지 않았습니다.</source>
        <translation>Not saved, as the box is empty: %1.</translation>
    </message>
    <message>
        <source>스크립트에서 %1 설정 줄을 찾을 수 없어 저장하지 않았습니다.</source>
        <translation>Not saved, as the script has no line for it: %1.</translation>
    </message>
    <message>
        <source>%1 (저장하지 않았습니다)</source>
        <translation>%1 (not saved)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 칸: %2 (&apos;%3&apos;)</source>
        <translation>&apos;%1&apos;: %2 (&apos;%3&apos;)</translation>
    </message>
</context>
<context>
    <name>orv::Upgrade</name>
    <message>
        <source>이전 기본 스크립트는 %1번, 내 스크립트는 %2번, 새 기본 스크립트는 %3번 정합니다</source>
        <translation>set %1× in the old stock, %2× in yours, %3× in the new stock</translation>
    </message>
    <message>
        <source>목록의 순서를 바꾸었습니다: 새 기본 스크립트의 순서로 둠</source>
        <translation>you reordered the list: left in the new stock&apos;s order</translation>
    </message>
    <message>
        <source>내 스크립트에서 지운 설정입니다: 새 기본 스크립트의 줄로 둠</source>
        <translation>you removed this setting: the new stock&apos;s line is left</translation>
    </message>
    <message>
        <source>옮김: %1</source>
        <translation>Carried: %1</translation>
    </message>
    <message>
        <source>둘 다 바뀜: %1 (새 기본 스크립트의 값 %2)</source>
        <translation>Both changed: %1 (the new stock&apos;s value %2)</translation>
    </message>
    <message>
        <source>새 기본 스크립트에 없음: %1</source>
        <translation>Not in the new stock: %1</translation>
    </message>
    <message>
        <source>추가: %1</source>
        <translation>Added: %1</translation>
    </message>
    <message>
        <source>정하지 못함: %1 (%2)</source>
        <translation>Not decided, left at the new stock&apos;s value: %1 (%2)</translation>
    </message>
    <message>
        <source>옮김 %1, 둘 다 바뀜 %2, 새 기본 스크립트에 없음 %3, 추가 %4, 정하지 못함 %5, 기본값 그대로 %6</source>
        <translation>carried %1, both changed %2, not in the new stock %3, added %4, not decided %5, unchanged from stock %6</translation>
    </message>
</context>
<context>
    <name>orv::UpgradeCommand</name>
    <message>
        <source>각 캐릭터 스크립트 MINE에서 OLD_STOCK과 다르게 바꾼 설정을 NEW_STOCK에 옮겨 씁니다.</source>
        <translation>Carries every setting each character script MINE changed from OLD_STOCK into NEW_STOCK.</translation>
    </message>
    <message>
        <source>이전 기본 스크립트</source>
        <translation>The old stock script</translation>
    </message>
    <message>
        <source>새 기본 스크립트</source>
        <translation>The new stock script</translation>
    </message>
    <message>
        <source>옮길 캐릭터 스크립트들</source>
        <translation>The character scripts to move</translation>
    </message>
    <message>
        <source>쓰지 않고 무엇을 옮길지만 보여줍니다.</source>
        <translation>Only shows what would be carried, writing nothing.</translation>
    </message>
    <message>
        <source>결과를 MINE 대신 이 폴더에 같은 이름으로 씁니다.</source>
        <translation>Writes the results into this folder under MINE&apos;s name instead of over MINE.</translation>
    </message>
    <message>
        <source>사용법: orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out DIR]</source>
        <translation>Usage: orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out DIR]</translation>
    </message>
    <message>
        <source>%1: 실패: %2</source>
        <translation>%1: Failed: %2</translation>
    </message>
    <message>
        <source>미리보기, 쓰지 않음</source>
        <translation>Preview, not written</translation>
    </message>
    <message>
        <source>저장함</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>할 일 없음</source>
        <translation>Nothing to do</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>%1 인코딩에 없는 글자가 있어 UTF-8 (BOM)로 씁니다</source>
        <translation>Written in UTF-8 (BOM): the result has characters %1 cannot hold</translation>
    </message>
    <message>
        <source>모양만 다른 내 줄 %1개 (띄어쓰기, 주석, 빈 줄)는 새 기본 스크립트의 모양을 따릅니다</source>
        <translation>%1 of your lines differ in form alone (spacing, comments, blank lines): they take the new stock script&apos;s form</translation>
    </message>
    <message>
        <source>%1: 뺐습니다: %2</source>
        <translation>%1: left out: %2</translation>
    </message>
</context>
<context>
    <name>orv::UpgradeDialog</name>
    <message>
        <source>새 기본 스크립트로 옮기기</source>
        <translation>Move to a new stock script</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>이전 기본 스크립트</source>
        <translation>Old stock script</translation>
    </message>
    <message>
        <source>새 기본 스크립트</source>
        <translation>New stock script</translation>
    </message>
    <message>
        <source>캐릭터 스크립트</source>
        <translation>Character script</translation>
    </message>
    <message>
        <source>보고</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>옮길 캐릭터 스크립트 (각자 자기 파일에 씁니다)</source>
        <translation>Character scripts to move (each is written to its own file)</translation>
    </message>
    <message>
        <source>선택한 캐릭터: 새 기본 스크립트와 달라지는 줄, 그리고 보고</source>
        <translation>The selected character: its lines that differ from the new stock script, and its report</translation>
    </message>
    <message>
        <source>이전 기본 스크립트 선택</source>
        <translation>Choose the old stock script</translation>
    </message>
    <message>
        <source>새 기본 스크립트 선택</source>
        <translation>Choose the new stock script</translation>
    </message>
    <message>
        <source>옮길 캐릭터 스크립트 선택</source>
        <translation>Choose the character scripts to move</translation>
    </message>
    <message>
        <source>읽을 수 없습니다</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>기본 스크립트를 고르세요</source>
        <translation>Choose the stock scripts</translation>
    </message>
    <message>
        <source>적용 전</source>
        <translation>Not written yet</translation>
    </message>
    <message>
        <source>할 일 없음</source>
        <translation>Nothing to do</translation>
    </message>
    <message>
        <source>저장함</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>쓰지 않음: 파일이 바뀜</source>
        <translation>Not written: the file changed</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>%1 인코딩에 없는 글자가 있어 UTF-8 (BOM)로 씁니다</source>
        <translation>Written in UTF-8 (BOM): the result has characters %1 cannot hold</translation>
    </message>
    <message>
        <source>기본값 그대로: %1개</source>
        <translation>Unchanged from stock: %1</translation>
    </message>
    <message>
        <source>미리보기 뒤에 다른 프로그램이 바꾼 파일은 쓰지 않았습니다. 다시 추가해서 확인하세요:
%1</source>
        <translation>Files another program changed after the preview were not written. Add them again to check them:
%1</translation>
    </message>
    <message>
        <source>뺐음: %1</source>
        <translation>Left out: %1</translation>
    </message>
    <message>
        <source>스크립트|*.js;*.rtf;|모든 파일|*;</source>
        <translation>Scripts|*.js;*.rtf;|All files|*;</translation>
    </message>
</context>
<context>
    <name>orv::ValueCheck</name>
    <message>
        <source>%1: 값 &apos;%2&apos;은(는) 스크립트에 쓸 수 없는 값입니다. 아무것도 쓰지 않았습니다.</source>
        <translation>%1: &apos;%2&apos; cannot be written into the script as a value. Nothing was written.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;은(는) 숫자가 아닙니다. 아무것도 쓰지 않았습니다.</source>
        <translation>%1: &apos;%2&apos; is not a number. Nothing was written.</translation>
    </message>
    <message>
        <source>%1: true 나 false 만 쓸 수 있습니다.</source>
        <translation>%1: only true or false can be written.</translation>
    </message>
</context>
<context>
    <name>orv::ValueField</name>
    <message>
        <source>99가 최대치입니다.</source>
        <translation>The maximum is 99.</translation>
    </message>
    <message>
        <source>최대골드소지량은 백만단위입니다.</source>
        <translation>Gold to carry goes up to the millions.</translation>
    </message>
    <message>
        <source>최대 시작금액은 백만단위 입니다.</source>
        <translation>The start amount goes up to the millions.</translation>
    </message>
    <message>
        <source>최대 종료금액은 백만단위 입니다.</source>
        <translation>The stop amount goes up to the millions.</translation>
    </message>
    <message>
        <source>최대 99분까지 가능합니다.</source>
        <translation>99 minutes at most.</translation>
    </message>
    <message>
        <source>100이 최대치입니다.</source>
        <translation>The maximum is 100.</translation>
    </message>
    <message>
        <source>999가 최대치입니다.</source>
        <translation>The maximum is 999.</translation>
    </message>
    <message>
        <source>글자수가 최대치를 넘었습니다.</source>
        <translation>Too many characters.</translation>
    </message>
    <message>
        <source>숫자만 쓸 수 있습니다</source>
        <translation>only a number can be written</translation>
    </message>
    <message>
        <source>[ ] 목록 하나로 읽히지 않습니다</source>
        <translation>this does not read as one [ ] list</translation>
    </message>
    <message>
        <source>숫자 목록만 쓸 수 있습니다 (예: 271, 276)</source>
        <translation>only a list of numbers can be written (such as 271, 276)</translation>
    </message>
    <message>
        <source>값 하나로 읽히지 않습니다</source>
        <translation>this does not read as one value</translation>
    </message>
</context>
<context>
    <name>orv::VersionStore</name>
    <message>
        <source>폴더를 만들 수 없습니다.</source>
        <translation>The folder cannot be created.</translation>
    </message>
</context>
<context>
    <name>orv::VersionsCommand</name>
    <message>
        <source>사용법: orvandel versions PATH</source>
        <translation>Usage: orvandel versions PATH</translation>
    </message>
    <message>
        <source>%1: 보관된 이전 버전이 없습니다.</source>
        <translation>%1: no earlier versions kept.</translation>
    </message>
    <message>
        <source>%1 바이트</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>사용법: orvandel restore PATH N  (N: orvandel versions PATH가 보여 주는 번호)</source>
        <translation>Usage: orvandel restore PATH N  (N: a number that orvandel versions PATH shows)</translation>
    </message>
    <message>
        <source>%1: %2번 버전이 없습니다 (보관된 버전 %3개).</source>
        <translation>%1: there is no version %2 (%3 versions kept).</translation>
    </message>
    <message>
        <source>지금의 파일을 이전 버전으로 보관하지 못해 복원하지 않았습니다.</source>
        <translation>Not restored: the file as it is now could not be kept as an earlier version.</translation>
    </message>
    <message>
        <source>%1: %2에 보관한 버전으로 복원했습니다.</source>
        <translation>%1: restored the version kept at %2.</translation>
    </message>
    <message>
        <source>스크립트 파일</source>
        <translation>the script file</translation>
    </message>
    <message>
        <source>보관된 이전 버전들을 보여 줍니다 (1이 가장 최근).</source>
        <translation>Lists the earlier versions kept (1 is the latest).</translation>
    </message>
    <message>
        <source>N번 이전 버전을 파일에 되돌려 씁니다 (지금 내용은 버전으로 보관).</source>
        <translation>Writes earlier version N back to the file (what it holds now is kept as a version).</translation>
    </message>
    <message>
        <source>orvandel versions PATH가 보여 주는 번호</source>
        <translation>the number orvandel versions PATH shows</translation>
    </message>
</context>
<context>
    <name>orv::VersionsDialog</name>
    <message>
        <source>이전 버전</source>
        <translation>Earlier versions</translation>
    </message>
    <message>
        <source>보관한 때</source>
        <translation>Kept at</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>복원</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>보관된 이전 버전이 없습니다.</source>
        <translation>No earlier versions kept.</translation>
    </message>
    <message>
        <source>%L1 바이트</source>
        <translation>%L1 bytes</translation>
    </message>
    <message>
        <source>지금 문서 → %1에 보관한 버전</source>
        <translation>Document now → version kept at %1</translation>
    </message>
    <message>
        <source>이전 버전 복원: %1</source>
        <translation>Earlier version restored: %1</translation>
    </message>
</context>
<context>
    <name>orv::WindowFill</name>
    <message>
        <source>스크립트가 이 설정을 %1번 정합니다. 봇이 마지막으로 읽는 %2번째 줄의 값을 보여 주고 고칩니다.</source>
        <translation>The script sets this %1 times; shown and changed here is the one the bot reads last, on line %2.</translation>
    </message>
</context>
</TS>
