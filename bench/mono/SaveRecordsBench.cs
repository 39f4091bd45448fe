// The reference side of bench/SaveRecordsBench.cpp: the same large save, and the same 1,000
// small records each in its own stream, built the same way, written and read by the runtime's
// BinaryFormatter, with the time each takes.
//
// Usage: mono SaveRecordsBench.exe DIR ROUNDS
//   writes DIR/save.net.bin, DIR/levels.net.bin and DIR/small.net.bin (the streams exactly,
//   one after another) and prints "TIME <stream> <write ns> <read ns>" per set of streams: the
//   best of ROUNDS timed rounds.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace QV {
    [Serializable] public class MainData {
        public int currentPlayerID;
        public float timeScale;
        public string runtimeVariablesData = "";
        public string menuLockData = "";
        public string menuVisibilityData = "";
        public string menuElementVisibilityData = "";
        public string menuJournalData = "";
        public int activeInputsData;
        public string activeAssetLists = "";
        public bool cursorIsOff;
        public bool inputIsOff;
        public bool interactionIsOff;
        public string movementMethod = "";
        public int activeTimersCount;
    }

    [Serializable] public class PlayerData {
        public int playerID;
        public int currentScene;
        public int previousScene;
        public float playerLocX;
        public float playerLocY;
        public float playerLocZ;
        public float playerRotY;
        public float playerWalkSpeed;
        public float playerRunSpeed;
        public string playerIdleAnim = "";
        public string playerWalkAnim = "";
        public string playerRunAnim = "";
        public string inventoryData = "";
        public string playerPortraitGraphic = "";
        public bool playerLockDirection;
        public bool playerLockScale;
        public int activeDocumentID;
        public string collectedDocumentData = "";
        public string playerObjectivesData = "";
        public string playerScriptData = "";
    }

    [Serializable] public class SaveData {
        public MainData mainData;
        public List<PlayerData> playerData = new List<PlayerData>();
    }

    [Serializable] public class ScriptData {
        public int objectID;
        public string data = "";
    }

    [Serializable] public class SingleLevelData {
        public int sceneNumber;
        public string sceneName = "";
        public string activeLists = "";
        public string localVariablesData = "";
        public int navMesh;
        public int playerStart;
        public bool onStartCutscene;
        public List<ScriptData> allScriptData = new List<ScriptData>();
    }

    [Serializable] public class RememberData {
        public int objectID;
        public bool savePrevented;
    }

    // A remembered hotspot's state: the shape of the records a scene saves one by one.
    [Serializable] public class HotspotData : RememberData {
        public bool isOn;
        public string buttonStates = "";
        public int displayLineID;
        public string hotspotName = "";
    }
}

static class SaveBench {
    static QV.SaveData Save() {
        var save = new QV.SaveData();
        save.mainData = new QV.MainData {
            currentPlayerID = 2, timeScale = 1.0f,
            runtimeVariablesData = "0:1|1:0|2:Cellar door|3:0.5|4:7",
            menuLockData = "Inventory:0|Pause:1", menuVisibilityData = "Inventory:1|Pause:0",
            menuElementVisibilityData = "Inventory:Items:1", menuJournalData = "Journal:Page 1",
            activeInputsData = 3, activeAssetLists = "", movementMethod = "PointAndClick",
            activeTimersCount = 1 };
        for (int p = 0; p < 4; ++p) {
            var d = new QV.PlayerData {
                playerID = p, currentScene = p * 3, previousScene = p, playerLocX = p * 1.5f,
                playerLocY = 0.25f, playerLocZ = -p, playerRotY = 90.0f, playerWalkSpeed = 2.0f,
                playerRunSpeed = 4.5f, playerIdleAnim = "Idle", playerWalkAnim = "Walk",
                playerRunAnim = "Run", inventoryData = "1:1|2:3|5:1|9:2",
                playerPortraitGraphic = "Portraits/Player" + p, playerLockDirection = p % 2 == 0,
                activeDocumentID = -1, collectedDocumentData = "1|4|6",
                playerObjectivesData = "0:1|3:2", playerScriptData = "player " + p };
            save.playerData.Add(d);
        }
        return save;
    }

    static List<QV.SingleLevelData> Levels() {
        var levels = new List<QV.SingleLevelData>();
        for (int s = 0; s < 30; ++s) {
            var level = new QV.SingleLevelData {
                sceneNumber = s, sceneName = "Scene" + s, activeLists = "",
                localVariablesData = "0:1|1:" + s, navMesh = 1000 + s, playerStart = 2000 + s,
                onStartCutscene = s % 3 == 0 };
            for (int r = 0; r < 300; ++r) {
                int id = s * 1000 + r;
                string data = "{\"objectID\":" + id + ",\"isOn\":" + (r % 2 == 0 ? "true" : "false") +
                              ",\"layer\":" + (r % 32) + ",\"savePrevented\":false}";
                level.allScriptData.Add(new QV.ScriptData { objectID = id, data = r % 10 == 9 ? "" : data });
            }
            levels.Add(level);
        }
        return levels;
    }

    static List<QV.HotspotData> SmallRecords() {
        var records = new List<QV.HotspotData>();
        for (int i = 0; i < 1000; ++i) {
            records.Add(new QV.HotspotData {
                objectID = 5000 + i, savePrevented = false, isOn = i % 3 != 0,
                buttonStates = i % 2 == 0 ? "1|0|1" : "0|0|1", displayLineID = i % 50,
                hotspotName = "Hotspot " + i });
        }
        return records;
    }

    // Each root in its own stream; a set's time is for all of its streams.
    static void Time(string name, IList<object> roots, string dir, int rounds) {
        var formatter = new BinaryFormatter();
        var streams = new byte[roots.Count][];
        using (var all = new MemoryStream()) {
            for (int r = 0; r < roots.Count; ++r) {
                using (var ms = new MemoryStream()) {
                    formatter.Serialize(ms, roots[r]);
                    streams[r] = ms.ToArray();
                }
                all.Write(streams[r], 0, streams[r].Length);
            }
            File.WriteAllBytes(Path.Combine(dir, name + ".net.bin"), all.ToArray());
        }
        double bestWrite = double.MaxValue, bestRead = double.MaxValue;
        const int perRound = 20;
        for (int round = 0; round < rounds + 1; ++round) {  // the first round warms up
            var watch = Stopwatch.StartNew();
            for (int i = 0; i < perRound; ++i) {
                foreach (object root in roots) {
                    using (var ms = new MemoryStream()) formatter.Serialize(ms, root);
                }
            }
            double write = watch.Elapsed.TotalMilliseconds * 1e6 / perRound;
            watch.Restart();
            for (int i = 0; i < perRound; ++i) {
                foreach (byte[] bytes in streams) {
                    using (var ms = new MemoryStream(bytes)) formatter.Deserialize(ms);
                }
            }
            double read = watch.Elapsed.TotalMilliseconds * 1e6 / perRound;
            if (round == 0) continue;
            bestWrite = Math.Min(bestWrite, write);
            bestRead = Math.Min(bestRead, read);
        }
        Console.WriteLine("TIME " + name + " " + (long)bestWrite + " " + (long)bestRead);
    }

    static int Main(string[] args) {
        int rounds = args.Length > 1 ? int.Parse(args[1]) : 5;
        Time("save", new object[] { Save() }, args[0], rounds);
        Time("levels", new object[] { Levels() }, args[0], rounds);
        Time("small", SmallRecords().ConvertAll(r => (object)r), args[0], rounds);
        return 0;
    }
}
