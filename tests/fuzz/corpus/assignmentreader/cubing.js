function LoadConfig() {
	// Cubing config. All recipe names are available in Templates/Cubing.txt.
	Config.Cubing = false; // Set to true to enable cubing.

	// Ingredients for the following recipes will be auto-picked.
	//newcubing
	Config.Recipes.push([Recipe.Gem, "Flawless Amethyst"]); // Make Perfect Amethyst
	//Config.Recipes.push([Recipe.Gem, "Flawless Topaz"]); // Make Perfect Topaz
	Config.Recipes.push([Recipe.Rune, "PulRune"]);
	Config.Recipes.push([Recipe.Socket.Armor, "archonplate", Roll.Eth]);

	/* Runeword config. */
	Config.MakeRunewords = false;
	//newruneword
	Config.Runewords.push([Runeword.Insight, "Thresher", Roll.NonEth]);
	Config.KeepRunewords.push("[type] == polearm # [meditationaura] == 17");
}
