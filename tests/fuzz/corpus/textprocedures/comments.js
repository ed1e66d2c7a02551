// Config.HealHP = 10;
/* Config.HealHP = 20; */
	var s = "// Config.HealHP = 30;", t = 'a\'b', u = `x
/* y */`;
	Config.HealHP = 50; // threshold
	Config.Recipes.push([Recipe.Gem, "Flawless Amethyst"]);
	Scripts.Baal = false;
//newcubing
