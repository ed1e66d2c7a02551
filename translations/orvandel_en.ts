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
        <translation>Settings editor for the bot&apos;s character scripts.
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
    <name>orv::MuleDialog</name>
    <message>
        <source>창고지기설정</source>
        <translation>Mule settings</translation>
    </message>
</context>
</TS>
