#pragma once
// A remembered component for tests: it keeps a note and a number, and can take a frame to
// apply its record, so restores that wait are seen to run one after another.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "qv/save/records/RememberData.h"
#include "qv/save/remember/Remember.h"

namespace qvtest {

class NoteData : public QV::RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.NoteData";
    std::string note;
    float value = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::RememberData);
        QV_FIELD(note);
        QV_FIELD(value);
    }
};

class RememberNote : public QV::Remember {
public:
    std::string note;
    float value = 0.0f;
    // Applying a record takes this many frames.
    int loadFrames = 0;
    // What each applied record said, in order (shared by every note, for ordering tests).
    static std::vector<std::string>& Applied() {
        static std::vector<std::string> applied;
        return applied;
    }

    std::string SaveData() override {
        NoteData data;
        data.note = note;
        data.value = value;
        return SaveRecord(data);
    }
    void LoadData(const std::string& text) override {
        if (auto data = LoadRecord<NoteData>(text)) {
            note = data->note;
            value = data->value;
            Applied().push_back(gameObject()->name + ":" + note);
        }
    }
    engine::Routine LoadDataCo(std::string text) override {
        for (int i = 0; i < loadFrames; ++i) co_await engine::WaitForNextFrame{};
        LoadData(text);
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Remember);
        QV_FIELD(note);
        QV_FIELD(value);
        QV_FIELD(loadFrames);
    }

    static void RegisterType() {
        static bool done = false;
        if (!done) engine::TypeRegistry::Register<RememberNote>("RememberNote");
        done = true;
    }
};

}  // namespace qvtest
