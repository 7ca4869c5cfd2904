// Writes the save-file fixtures with the .NET runtime's own binary formatter:
// for each record a NAME.dat (the formatter's bytes) and a NAME.json (the
// fields it holds), so the game's reader and writer are checked against the
// real format. Built into an assembly named "Quorvix", the name the game's
// save files carry. Usage: mono Quorvix.exe OUTPUT-FOLDER
using System;
using System.IO;
using System.Text;
using System.Runtime.Serialization.Formatters.Binary;

// The player record, field for field and in the game's order.
[Serializable]
public class GameData {
    public int Level;
    public int EventLevel;
    public int BadgeIndex;
    public int Coin = 500;
    public int Gem = 100;
    public int HardMode;
    public string PlayedGameIds = "";
    public string EventGameIds = "";
    public string TimeStamp = "";
    public string CategoryIndexes = "";
}

public static class MakeFixtures {
    // A first launch: every text is the one interned empty string, which the
    // formatter writes once and refers to from the other fields.
    static GameData Fresh() {
        var data = new GameData();
        data.TimeStamp = "2026-12-23T08:00:00Z";
        return data;
    }

    // A player some way in: long id lists (multi-byte length prefixes).
    static GameData Midgame() {
        var data = new GameData();
        data.Level = 37; data.EventLevel = 4; data.BadgeIndex = 7;
        data.Coin = 1234; data.Gem = 56; data.HardMode = 1;
        data.PlayedGameIds = IdList("q", 185);
        data.EventGameIds = IdList("e", 20);
        data.TimeStamp = "2026-12-22T19:45:10Z";
        data.CategoryIndexes = "1,2,3,13,7";
        return data;
    }

    // The edges: nulls, the extreme integers, text beyond ASCII with quotes,
    // a backslash and a control character, and one string object held by two
    // fields (written once, then referred to).
    static GameData Unusual() {
        var data = new GameData();
        data.Level = int.MaxValue; data.EventLevel = int.MinValue; data.BadgeIndex = -1;
        data.Coin = 0; data.Gem = -100; data.HardMode = 2;
        data.PlayedGameIds = null;
        string shared = "Çà et là \"quoted\" \\ tab\t 漢字 🎲";
        data.EventGameIds = shared;
        data.TimeStamp = null;
        data.CategoryIndexes = shared;
        return data;
    }

    static string IdList(string prefix, int count) {
        var ids = new string[count];
        for (int i = 0; i < count; ++i) ids[i] = prefix + i.ToString("D5");
        return string.Join(",", ids);
    }

    // A JSON string literal; null as JSON null.
    static string Json(string text) {
        if (text == null) return "null";
        var json = new StringBuilder("\"");
        foreach (char c in text) {
            if (c == '"' || c == '\\') json.Append('\\').Append(c);
            else if (c < 0x20) json.Append("\\u").Append(((int)c).ToString("x4"));
            else json.Append(c);
        }
        return json.Append('"').ToString();
    }

    static string Fields(GameData d) {
        return "{\"Level\":" + d.Level + ",\"EventLevel\":" + d.EventLevel + ",\"BadgeIndex\":" + d.BadgeIndex +
               ",\"Coin\":" + d.Coin + ",\"Gem\":" + d.Gem + ",\"HardMode\":" + d.HardMode +
               ",\"PlayedGameIds\":" + Json(d.PlayedGameIds) + ",\"EventGameIds\":" + Json(d.EventGameIds) +
               ",\"TimeStamp\":" + Json(d.TimeStamp) + ",\"CategoryIndexes\":" + Json(d.CategoryIndexes) + "}\n";
    }

    static void Write(string folder, string name, GameData data) {
        using (var file = File.Create(Path.Combine(folder, name + ".dat")))
            new BinaryFormatter().Serialize(file, data);
        File.WriteAllText(Path.Combine(folder, name + ".json"), Fields(data), new UTF8Encoding(false));
    }

    public static int Main(string[] args) {
        if (args.Length != 1) { Console.Error.WriteLine("usage: Quorvix.exe OUTPUT-FOLDER"); return 2; }
        Directory.CreateDirectory(args[0]);
        Write(args[0], "fresh", Fresh());
        Write(args[0], "midgame", Midgame());
        Write(args[0], "unusual", Unusual());
        return 0;
    }
}
