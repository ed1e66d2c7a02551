<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>봇 캐릭터 스크립트 설정 편집기.
  orvandel apply ORIGINAL EDITED TARGET... [--dry-run]
    바뀐 설정을 다른 스크립트들에 적용합니다 (창 없이).
  orvandel versions PATH
    보관된 이전 버전들을 보여 줍니다 (1이 가장 최근).
  orvandel restore PATH N
    N번 이전 버전을 파일에 되돌려 씁니다 (지금 내용은 버전으로 보관).</source>
        <translation>Settings editor for the bot's character scripts.
  orvandel apply ORIGINAL EDITED TARGET... [--dry-run]
    Applies the changed settings to other scripts (no window).
  orvandel versions PATH
    Lists the earlier versions kept (1 is the latest).
  orvandel restore PATH N
    Writes earlier version N back to the file (what it holds now is kept as a version).</translation>
    </message>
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
</context>
<context>
    <name>EditStep</name>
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
    <name>orv::AllSettingsDialog</name>
    <message>
        <source>모든 설정</source>
        <translation>All settings</translation>
    </message>
</context>
<context>
    <name>orv::CharacterDialog</name>
    <message>
        <source>캐릭터설정</source>
        <translation>Character settings</translation>
    </message>
</context>
<context>
    <name>orv::HuntingDialog</name>
    <message>
        <source>사냥터 설정</source>
        <translation>Hunting grounds</translation>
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
        <translation>Copy the cafe's address?</translation>
    </message>
    <message>
        <source>카페주소가 복사 되었습니다.</source>
        <translation>The cafe's address was copied.</translation>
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
        <translation>Press Ctrl + V in the browser's address bar.</translation>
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
</context>
<context>
    <name>orv::MuleDialog</name>
    <message>
        <source>창고지기설정</source>
        <translation>Mule settings</translation>
    </message>
</context>
</TS>
