// café €ÿ
Config.HealHP = 50;
