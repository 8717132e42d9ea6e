// The save records as the runtime's own BinaryFormatter sees them, for checking
// our MS-NRBF reader and writer against a real implementation in both directions:
//   mono Tamerlands.Saves.exe write DIR   writes every case as DIR/<case>.bin
//   mono Tamerlands.Saves.exe check DIR   reads DIR/<case>.bin and compares values
// The cases are the same, name for name and value for value, as those of
// SaveConformance.cpp beside this file. The program is built as Tamerlands.Saves.exe
// so the library name it writes is the one the game writes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class GateData { public int indexLandOpen; public int coinCurrent; public int coinRequired; }
[Serializable] public class AreaData { public int[] number; public int[] idMonster; public int[] level; }
[Serializable] public class SaveSquad { public int[] idMonster; public bool[] unlock; }
[Serializable] public class SaveInfoPlayer { public int myCoin; public int indexMap; }
[Serializable] public class SaveDataMonster { public bool[] haveOwned; }
[Serializable] public class SaveDataCollection {
    public bool[] unlock; public bool[] rareUp; public bool[] evolve;
    public int[] levelMonster; public int[] evolveAmountCurrent; public int[] expCurrent; public float[] hpCurrent;
}
[Serializable] public class SaveEgg {
    public AreaData areaData; public bool hasEgg; public bool canOpen; public bool coolDown; public int idEgg; public float timeClaim;
}
[Serializable] public class SaveLandMap {
    public bool locationCanGo; public bool sendEvent; public bool[] isOpen; public bool[] claimEgg; public GateData[][] gateDatas;
}

// Resolves the classes of a stream to this program's own, and only from our library.
class SaveBinder : SerializationBinder {
    public const string Library = "Tamerlands.Saves";
    public override Type BindToType(string assemblyName, string typeName) {
        string simple = assemblyName.Split(',')[0].Trim();
        if (simple != Library) throw new SerializationException("library " + assemblyName + " is not " + Library);
        Type type = typeof(SaveBinder).Assembly.GetType(typeName, false);
        if (type == null) throw new SerializationException("no class " + typeName);
        return type;
    }
}

static class Cases {
    static float Bits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }
    static GateData Gate(int open, int current, int required) {
        var g = new GateData(); g.indexLandOpen = open; g.coinCurrent = current; g.coinRequired = required; return g;
    }
    static AreaData Area(int[] number, int[] idMonster, int[] level) {
        var a = new AreaData(); a.number = number; a.idMonster = idMonster; a.level = level; return a;
    }

    public static SortedDictionary<string, object> All() {
        var all = new SortedDictionary<string, object>(StringComparer.Ordinal);

        var squad = new SaveSquad();
        squad.idMonster = new int[] { 0, -1, 3, -1, 12 };
        squad.unlock = new bool[] { true, true, false, false, true };
        all["squad"] = squad;
        all["squad_nulls"] = new SaveSquad();
        var squadEmpty = new SaveSquad(); squadEmpty.idMonster = new int[0]; squadEmpty.unlock = new bool[0];
        all["squad_empty"] = squadEmpty;

        var info = new SaveInfoPlayer(); info.myCoin = 2500; info.indexMap = 3;
        all["info_player"] = info;
        var extremes = new SaveInfoPlayer(); extremes.myCoin = int.MinValue; extremes.indexMap = int.MaxValue;
        all["info_player_extremes"] = extremes;

        var monster = new SaveDataMonster(); monster.haveOwned = new bool[1000];
        for (int i = 0; i < 1000; ++i) monster.haveOwned[i] = i % 3 == 0;
        all["monster"] = monster;
        all["monster_null"] = new SaveDataMonster();

        var c = new SaveDataCollection();
        c.unlock = new bool[] { true, false, true };
        c.rareUp = new bool[] { false, false, true };
        c.evolve = new bool[] { true, false, false };
        c.levelMonster = new int[] { 0, 14, 24 };
        c.evolveAmountCurrent = new int[] { 0, 3, -7 };
        c.expCurrent = new int[] { 16, 0, 3240 };
        // 0.1, -0, +infinity, a NaN with a payload, the smallest subnormal, the largest float, 123.456
        c.hpCurrent = new float[] { Bits(0x3dcccccd), Bits(0x80000000), Bits(0x7f800000), Bits(0x7fc00001),
                                    Bits(0x00000001), Bits(0x7f7fffff), Bits(0x42f6e979) };
        all["collection"] = c;

        var shared = new SaveDataCollection();
        shared.unlock = new bool[] { true, false, true, true };
        shared.rareUp = shared.unlock;
        shared.evolve = shared.unlock;
        shared.levelMonster = new int[] { 5, 6, 7, 8 };
        shared.evolveAmountCurrent = new int[] { 1, 1, 1, 1 };
        shared.expCurrent = shared.levelMonster;
        shared.hpCurrent = new float[] { 1, 2, 3, 4 };
        all["collection_shared"] = shared;

        var large = new SaveDataCollection();
        int n = 100000;
        large.unlock = new bool[n]; large.rareUp = new bool[n]; large.evolve = new bool[n];
        large.levelMonster = new int[n]; large.evolveAmountCurrent = new int[n]; large.expCurrent = new int[n];
        large.hpCurrent = new float[n];
        for (int i = 0; i < n; ++i) {
            large.unlock[i] = i % 2 == 0; large.rareUp[i] = i % 5 == 0; large.evolve[i] = i % 7 == 0;
            large.levelMonster[i] = i % 25; large.evolveAmountCurrent[i] = i * 3; large.expCurrent[i] = i * 7 - 100;
            large.hpCurrent[i] = i * 0.5f + 0.25f;
        }
        all["collection_large"] = large;

        var partial = new SaveDataCollection();
        partial.unlock = new bool[] { true };
        partial.evolve = new bool[0];
        partial.levelMonster = new int[] { 3 };
        partial.evolveAmountCurrent = new int[0];
        partial.expCurrent = new int[] { 9 };
        all["collection_partial"] = partial;

        var egg = new SaveEgg();
        egg.areaData = Area(new int[] { 1, 2 }, new int[] { 4 }, new int[] { 3, 5 });
        egg.hasEgg = true; egg.canOpen = false; egg.coolDown = true; egg.idEgg = 2; egg.timeClaim = 299.75f;
        all["egg"] = egg;
        var eggNoArea = new SaveEgg(); eggNoArea.timeClaim = 100;
        all["egg_null_area"] = eggNoArea;
        var eggNullLists = new SaveEgg(); eggNullLists.areaData = new AreaData(); eggNullLists.canOpen = true;
        eggNullLists.timeClaim = -1.5f;
        all["egg_null_lists"] = eggNullLists;

        var map = new SaveLandMap();
        map.locationCanGo = true; map.sendEvent = false;
        map.isOpen = new bool[] { true, false, false, true };
        map.claimEgg = new bool[] { false, true, false, false };
        map.gateDatas = new GateData[][] {
            new GateData[] { Gate(1, 0, 100), Gate(2, 50, 200) }, null, new GateData[0], new GateData[] { Gate(3, 7, 9) } };
        all["land_map"] = map;

        var sharedMap = new SaveLandMap();
        sharedMap.sendEvent = true;
        sharedMap.isOpen = new bool[] { true, true, false };
        sharedMap.claimEgg = sharedMap.isOpen;
        var gates = new GateData[] { Gate(1, 10, 20) };
        var one = Gate(2, 0, 30);
        sharedMap.gateDatas = new GateData[][] { gates, new GateData[] { one, one }, gates };
        all["land_map_shared"] = sharedMap;

        all["land_map_nulls"] = new SaveLandMap();
        var nullGate = new SaveLandMap();
        nullGate.isOpen = new bool[] { true, true };
        nullGate.gateDatas = new GateData[][] { new GateData[] { Gate(1, 5, 30), null }, new GateData[] { null } };
        all["land_map_null_gate"] = nullGate;

        var sparse = new SaveLandMap();
        sparse.gateDatas = new GateData[600][];
        sparse.gateDatas[0] = new GateData[] { Gate(1, 1, 1) };
        sparse.gateDatas[599] = new GateData[] { Gate(599, 2, 3) };
        all["land_map_many_nulls"] = sparse;

        var big = new SaveLandMap();
        big.locationCanGo = true;
        int lands = 300, perLand = 20;
        big.isOpen = new bool[lands]; big.claimEgg = new bool[lands]; big.gateDatas = new GateData[lands][];
        for (int i = 0; i < lands; ++i) {
            big.isOpen[i] = i % 2 == 0; big.claimEgg[i] = i % 3 == 0;
            big.gateDatas[i] = new GateData[perLand];
            for (int k = 0; k < perLand; ++k) big.gateDatas[i][k] = Gate(i + 1, i * k, 100 * (k + 1));
        }
        all["land_map_large"] = big;

        all["area_data"] = Area(new int[] { 1, 2, 3 }, new int[] { 0, 4 }, new int[0]);
        all["gate_data"] = Gate(3, 120, 500);
        return all;
    }
}

static class Conformance {
    static string Compare(object expected, object actual, string path) {
        if (expected == null || actual == null) {
            return expected == actual ? null : path + ": expected " + (expected == null ? "null" : "a value") +
                   ", found " + (actual == null ? "null" : "a value");
        }
        if (expected.GetType() != actual.GetType()) {
            return path + ": expected " + expected.GetType() + ", found " + actual.GetType();
        }
        if (expected is float) {
            uint e = BitConverter.ToUInt32(BitConverter.GetBytes((float)expected), 0);
            uint a = BitConverter.ToUInt32(BitConverter.GetBytes((float)actual), 0);
            return e == a ? null : string.Format("{0}: expected float bits {1:x8}, found {2:x8}", path, e, a);
        }
        if (expected is Array) {
            var x = (Array)expected; var y = (Array)actual;
            if (x.Length != y.Length) return path + ": expected " + x.Length + " elements, found " + y.Length;
            for (int i = 0; i < x.Length; ++i) {
                string fault = Compare(x.GetValue(i), y.GetValue(i), path + "[" + i + "]");
                if (fault != null) return fault;
            }
            return null;
        }
        if (expected.GetType().IsPrimitive) {
            return expected.Equals(actual) ? null : path + ": expected " + expected + ", found " + actual;
        }
        foreach (FieldInfo field in expected.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            string fault = Compare(field.GetValue(expected), field.GetValue(actual), path + "." + field.Name);
            if (fault != null) return fault;
        }
        return null;
    }

    static int Write(string dir) {
        Directory.CreateDirectory(dir);
        var formatter = new BinaryFormatter();
        foreach (var item in Cases.All()) {
            using (var file = File.Create(Path.Combine(dir, item.Key + ".bin"))) formatter.Serialize(file, item.Value);
        }
        Console.WriteLine("wrote {0} cases to {1}", Cases.All().Count, dir);
        return 0;
    }

    static int Check(string dir) {
        var formatter = new BinaryFormatter();
        formatter.Binder = new SaveBinder();
        int passed = 0, failed = 0;
        foreach (var item in Cases.All()) {
            string fault;
            try {
                object read;
                using (var file = File.OpenRead(Path.Combine(dir, item.Key + ".bin"))) read = formatter.Deserialize(file);
                fault = Compare(item.Value, read, item.Value.GetType().Name);
            } catch (Exception error) {
                fault = error.GetType().Name + ": " + error.Message;
            }
            if (fault == null) {
                ++passed;
                Console.WriteLine("ok   " + item.Key);
            } else {
                ++failed;
                Console.WriteLine("FAIL " + item.Key + ": " + fault);
            }
        }
        Console.WriteLine("{0} passed, {1} failed", passed, failed);
        return failed == 0 ? 0 : 1;
    }

    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") return Write(args[1]);
        if (args.Length == 2 && args[0] == "check") return Check(args[1]);
        Console.Error.WriteLine("usage: mono Tamerlands.Saves.exe write|check DIR");
        return 2;
    }
}
