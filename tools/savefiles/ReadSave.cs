// Reads one save file with the .NET runtime's own binary formatter and prints
// the player record it holds as one JSON line: the independent reader the
// game's save writer is checked against. Whatever assembly name the file
// carries, a type named GameData is read into the class below.
// Usage: mono ReadSave.exe SAVEFILE (exit 0 and the JSON, or non-zero and
// the reason on standard error)
using System;
using System.IO;
using System.Text;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class GameData {
    public int Level;
    public int EventLevel;
    public int BadgeIndex;
    public int Coin;
    public int Gem;
    public int HardMode;
    public string PlayedGameIds;
    public string EventGameIds;
    public string TimeStamp;
    public string CategoryIndexes;
}

// Maps the saved type name to our GameData and refuses any other type.
sealed class GameDataBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        if (typeName != "GameData") throw new SerializationException("unexpected type " + typeName);
        return typeof(GameData);
    }
}

public static class ReadSave {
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

    public static int Main(string[] args) {
        if (args.Length != 1) { Console.Error.WriteLine("usage: ReadSave.exe SAVEFILE"); return 2; }
        GameData d;
        try {
            using (var file = File.OpenRead(args[0])) {
                var formatter = new BinaryFormatter();
                formatter.Binder = new GameDataBinder();
                d = (GameData)formatter.Deserialize(file);
                if (file.Position != file.Length) {
                    Console.Error.WriteLine((file.Length - file.Position) + " bytes after the record");
                    return 3;
                }
            }
        } catch (Exception e) {
            Console.Error.WriteLine("not a readable save: " + e.Message);
            return 1;
        }
        var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        output.WriteLine("{\"Level\":" + d.Level + ",\"EventLevel\":" + d.EventLevel + ",\"BadgeIndex\":" + d.BadgeIndex +
                         ",\"Coin\":" + d.Coin + ",\"Gem\":" + d.Gem + ",\"HardMode\":" + d.HardMode +
                         ",\"PlayedGameIds\":" + Json(d.PlayedGameIds) + ",\"EventGameIds\":" + Json(d.EventGameIds) +
                         ",\"TimeStamp\":" + Json(d.TimeStamp) + ",\"CategoryIndexes\":" + Json(d.CategoryIndexes) + "}");
        output.Flush();
        return 0;
    }
}
