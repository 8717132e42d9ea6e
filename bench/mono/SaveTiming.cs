// The runtime's own BinaryFormatter timed on the same records as bench_save's
// "real size" benchmarks (a collection of 120 species, a map of 30 lands with 2
// gates each), so scripts/codec_ratio.sh can put the two side by side.
//   mono SaveTiming.exe [ROUNDS]   prints "<measure> <wall ns per call> <CPU ns per call>",
//                                  medians of ROUNDS batches
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class GateData { public int indexLandOpen; public int coinCurrent; public int coinRequired; }
[Serializable] public class SaveInfoPlayer { public int myCoin; public int indexMap; }
[Serializable] public class SaveDataCollection {
    public bool[] unlock; public bool[] rareUp; public bool[] evolve;
    public int[] levelMonster; public int[] evolveAmountCurrent; public int[] expCurrent; public float[] hpCurrent;
}
[Serializable] public class SaveLandMap {
    public bool locationCanGo; public bool sendEvent; public bool[] isOpen; public bool[] claimEgg; public GateData[][] gateDatas;
}

static class SaveTiming {
    // The same values as RealCollection() in bench_save.cpp.
    static SaveDataCollection Collection(int n) {
        var c = new SaveDataCollection();
        c.unlock = new bool[n]; c.rareUp = new bool[n]; c.evolve = new bool[n];
        c.levelMonster = new int[n]; c.evolveAmountCurrent = new int[n]; c.expCurrent = new int[n];
        c.hpCurrent = new float[n];
        for (int i = 0; i < n; ++i) {
            c.unlock[i] = i % 2 == 0; c.rareUp[i] = i % 5 == 0; c.evolve[i] = i % 7 == 0;
            c.levelMonster[i] = i % 25; c.evolveAmountCurrent[i] = i % 11; c.expCurrent[i] = i * 13;
            c.hpCurrent[i] = i * 1.5f;
        }
        return c;
    }

    // The same values as RealLandMap() in bench_save.cpp.
    static SaveLandMap LandMap(int lands, int gates) {
        var map = new SaveLandMap();
        map.locationCanGo = true;
        map.isOpen = new bool[lands]; map.claimEgg = new bool[lands]; map.gateDatas = new GateData[lands][];
        for (int i = 0; i < lands; ++i) {
            map.isOpen[i] = i % 2 == 0; map.claimEgg[i] = i % 3 == 0;
            map.gateDatas[i] = new GateData[gates];
            for (int k = 0; k < gates; ++k) {
                var g = new GateData(); g.indexLandOpen = i + 1; g.coinCurrent = i * k; g.coinRequired = 100 * (k + 1);
                map.gateDatas[i][k] = g;
            }
        }
        return map;
    }

    // Nanoseconds per call, by the wall clock and by the process's CPU time (the
    // collector's threads included): calls are batched to about 200 ms, and the
    // median of `rounds` batches is taken.
    static double[] Time(Action call, int rounds) {
        for (int i = 0; i < 2000; ++i) call();  // the JIT and the formatter's caches
        var watch = Stopwatch.StartNew();
        int batch = 0;
        while (watch.ElapsedMilliseconds < 200) { call(); ++batch; }
        var process = Process.GetCurrentProcess();
        var wall = new List<double>();
        var cpu = new List<double>();
        for (int r = 0; r < rounds; ++r) {
            process.Refresh();
            TimeSpan cpuBefore = process.TotalProcessorTime;
            watch.Restart();
            for (int i = 0; i < batch; ++i) call();
            wall.Add(watch.Elapsed.TotalMilliseconds * 1e6 / batch);
            process.Refresh();
            cpu.Add((process.TotalProcessorTime - cpuBefore).TotalMilliseconds * 1e6 / batch);
        }
        wall.Sort();
        cpu.Sort();
        return new double[] { wall[wall.Count / 2], cpu[cpu.Count / 2] };
    }

    static void Measure(string name, object record, int rounds) {
        var formatter = new BinaryFormatter();
        var bytes = new MemoryStream();
        formatter.Serialize(bytes, record);
        byte[] image = bytes.ToArray();
        double[] encode = Time(() => { var s = new MemoryStream(); formatter.Serialize(s, record); }, rounds);
        double[] decode = Time(() => { formatter.Deserialize(new MemoryStream(image)); }, rounds);
        Console.WriteLine("Encode{0} {1:F1} {2:F1}", name, encode[0], encode[1]);
        Console.WriteLine("Decode{0} {1:F1} {2:F1}", name, decode[0], decode[1]);
        Console.WriteLine("Bytes{0} {1}", name, image.Length);
    }

    public static int Main(string[] args) {
        int rounds = args.Length > 0 ? int.Parse(args[0]) : 5;
        Measure("Collection", Collection(120), rounds);
        Measure("LandMap", LandMap(30, 2), rounds);
        var info = new SaveInfoPlayer(); info.myCoin = 2500; info.indexMap = 3;
        Measure("InfoPlayer", info, rounds);
        return 0;
    }
}
