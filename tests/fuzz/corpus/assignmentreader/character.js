// Character configuration file for the bot.

function LoadConfig() {
	/* Sequence config
	 * Set a script to true to run it, to false to skip it.
	 */

	// Battle orders script
	Scripts.BattleOrders = false;
		Config.BattleOrders.Mode = 0; // 0 = give BO, 1 = get BO
		Config.BattleOrders.Wait = false;

	// *** act 1 ***
	Scripts.Corpsefire = false;
		Config.Corpsefire.ClearDen = false;
	Scripts.Countess = true;
	//Scripts.Andariel = true;

	// Town settings
	Config.HealHP = 50; // Go to a healer if under designated percent of life.
	Config.HealMP = 0;
	Config.UseMerc = true; /* Use merc. */

	/* Inventory lock configuration.
	 * 0 = item is locked and won't be moved.
	 */
	Config.Inventory[0] = [1,1,1,1,1,1,1,1,1,1];
	Config.Inventory[1] = [1,1,1,1,1,1,1,1,0,0];

	Config.BeltColumn[0] = "hp";
	Config.BeltColumn[1] = 'mp';

	// Pickit config. Default folder is bot/pickit.
	//Config.PickitFiles.push("leveling.nip");
	Config.PickitFiles.push("default.nip");
	Config.ClearType = 0xF; // Monster type to kill.
	Config.AttackSkill[0] = -1;
	Config.PingQuit = [{Ping: 0, Duration: 0}];
	Config.ClearPath = {
		Range: 30,
		Type: 0xF
	};
	Config.LastMessage = ""; // Use $nextgame to say next game - "Next game: $nextgame"
}
