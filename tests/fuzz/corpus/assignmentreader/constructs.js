// Odd but valid lines
var total = 0;
if (me.gametype === 1 && Config.Mode == 2) {
	Config.Ladder = true
	Config.Count += 1;
}
Config.Check = function (unit) { for (var i = 0; i < 3; i++) { total = i; } return [unit]; };
Config.Pattern = /["'(;]/gi;
Config.Greeting = `Hello ${me.name};
next line`;
Config.Message = `plain; template`;
Config.Sum = 1 +
	2;
Config.Chain = list
	.filter(x => x.ok);
Config.Skills["Nova"].Level = 3; Config.Skills['Bolt'].Level = 1; // two on a line
Config.Escaped = "a\"b\\c\u00e9\x41\u{1F600}";
x = Config.A = 5;
if (x) { Config.Braced = 1 }
Config.Empty = [];
Config.Last = 0x1f
