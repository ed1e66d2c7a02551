// 캐릭터 설정 똠방각하
function LoadConfig() {
	Scripts.Baal = false;
	Scripts.Mephisto = true;
	Config.HealHP = 50;
	// Config.HealHP = 10;
	Config.PickitFiles.push("kolton.nip");
}
