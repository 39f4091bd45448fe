#pragma once
// The base of components that save one scene object's state as a record, keyed by the
// object's constant ID. Each writes a record with the common fields first (SaveRecord) and
// applies one only when its text decodes and the record does not keep the object's own
// state (LoadRecord).
//
// Writing a remember component (qv/save/remember/Remember<What>.h/.cpp):
// - Its record is a class of its own in <What>Data.h deriving RememberData, with a
//   kNrbfTypeName of its own ("QV.<What>Data": the class name the save streams and the
//   reference serialiser reads) and its fields listed in Reflect after
//   QV_BASE(RememberData), in the order they are streamed. Changing that order or a name
//   breaks existing save files.
// - The component derives from Remember and lists its authored fields in Reflect after
//   QV_BASE(Remember). SaveData() fills a record and returns SaveRecord(record);
//   LoadData(text) takes LoadRecord<Record>(text) and does nothing when it is empty (bad
//   text, or a record that keeps the object's own state). OnInitialiseScene sets the state
//   a scene starts with.
// - Register the type by its class name in qv/save/SaveTypes.cpp. The scene's storage then
//   finds it by its constant ID on every save and load; nothing else needs to know of it.

#include <optional>
#include <string>

#include "qv/core/ConstantID.h"
#include "qv/save/Serializer.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class Remember : public ConstantID {
public:
    // Later loads keep the object as the scene built it; the flag itself is still saved.
    bool savePrevented = false;
    bool SavePrevented() const { return savePrevented; }
    void SavePrevented(bool value) { savePrevented = value; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ConstantID);
        QV_FIELD(savePrevented);
    }

protected:
    // A record must name its own class: one that inherits the base's name is streamed and
    // read back as the base, and the reference serialiser drops its fields.
    template <class D>
    static constexpr bool NamesItsOwnClass =
        D::kNrbfTypeName != RememberData::kNrbfTypeName;

    // The record with the common fields set, as Base64 text.
    template <class D>
    std::string SaveRecord(D& data) const {
        static_assert(NamesItsOwnClass<D>, "the record class needs a kNrbfTypeName of its own");
        data.objectID = constantID;
        data.savePrevented = savePrevented;
        return Serializer::SaveScriptData(data);
    }
    // The decoded record, or none when it does not decode or keeps the object's state (the
    // flag is taken over either way once the record decodes).
    template <class D>
    std::optional<D> LoadRecord(const std::string& stringData) {
        static_assert(NamesItsOwnClass<D>, "the record class needs a kNrbfTypeName of its own");
        auto data = Serializer::LoadScriptData<D>(stringData);
        if (!data) return std::nullopt;
        savePrevented = data->savePrevented;
        if (savePrevented) return std::nullopt;
        return std::move(*data);
    }
};

}  // namespace QV
