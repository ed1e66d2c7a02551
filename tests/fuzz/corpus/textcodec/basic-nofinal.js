// Character configuration
function LoadConfig() {
	Scripts.Baal = false;
	Scripts.Mephisto = true;
	Config.HealHP = 50;
	// Config.HealHP = 10;
	Config.PickitFiles.push("kolton.nip");
}