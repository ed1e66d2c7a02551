// 캐릭터 설정
function LoadConfig() {
	// 마을 설정
	Config.HealHP = 50; // 생명력이 이 비율 아래면 치료사에게 간다
	Config.Leader = "바알"; // 리더 이름
	// 물약 설정
	Config.UseHP = 75;
	/* 주석 처리된 줄
	Config.UseMP = 30;
	*/
	Config.MinGameTime = 60; // 최소 게임 시간 (초)
}
