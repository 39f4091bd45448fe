// The reference serialiser's side of bench/SaveBench.cpp: reads (and writes) the save file
// the C++ side wrote, the same records each way, and prints the time per operation.
// Built with tests/fixtures/nrbf/SaveRecords.cs. Usage: mono SaveBench.exe DIR ITERATIONS
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class SaveBench {
    static string Write(object o) {
        var ms = new MemoryStream();
        new BinaryFormatter().Serialize(ms, o);
        return Convert.ToBase64String(ms.GetBuffer());
    }

    static object Read(string base64) {
        using (var ms = new MemoryStream(Convert.FromBase64String(base64))) return new BinaryFormatter().Deserialize(ms);
    }

    static int Main(string[] args) {
        string text = File.ReadAllText(Path.Combine(args[0], "bench.save"));
        int iterations = int.Parse(args[1]);
        QV.SaveData data = null;
        List<QV.SingleLevelData> levels = null;
        string written = null;
        for (int pass = 0; pass < 2; pass++) {  // the first pass warms the serialiser up
            var load = Stopwatch.StartNew();
            for (int i = 0; i < iterations; i++) {
                int divider = text.IndexOf("||");
                data = (QV.SaveData)Read(text.Substring(6, divider - 6).Replace("*DOUBLEPIPE*", "||"));
                levels = (List<QV.SingleLevelData>)Read(text.Substring(divider + 2).Replace("*DOUBLEPIPE*", "||"));
            }
            load.Stop();
            var save = Stopwatch.StartNew();
            for (int i = 0; i < iterations; i++) {
                written = "Binary" + Write(data).Replace("||", "*DOUBLEPIPE*") + "||" + Write(levels).Replace("||", "*DOUBLEPIPE*");
            }
            save.Stop();
            if (pass == 1) {
                Console.WriteLine("LOAD " + (load.Elapsed.TotalMilliseconds * 1e6 / iterations).ToString("F0"));
                Console.WriteLine("SAVE " + (save.Elapsed.TotalMilliseconds * 1e6 / iterations).ToString("F0"));
                Console.WriteLine("SAME " + (written == text ? "yes" : "no"));
            }
        }
        return 0;
    }
}
