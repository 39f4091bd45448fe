#pragma once
// What a JSON read needs from its surroundings: the file name for messages, the objects of
// the file and the assets that links name, and the fix-ups that wait until the whole file
// is built. The scene loader and the resource store override the lookups.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonPositions;
class Object;

class JsonReadContext {
public:
    explicit JsonReadContext(std::string fileName);
    virtual ~JsonReadContext();
    JsonReadContext(const JsonReadContext&) = delete;
    JsonReadContext& operator=(const JsonReadContext&) = delete;

    const std::string& fileName() const { return fileName_; }
    // " (FILE)" for the end of a message, or nothing when the text has no file.
    std::string FileSuffix() const;
    // " (FILE:LINE:COLUMN)" for a value of the document being read when its place is known,
    // else as FileSuffix.
    std::string SuffixFor(const nlohmann::json* value) const;
    // Where the values of the document stand in its text (owned by the reader's caller).
    void positions(const JsonPositions* positions) { positions_ = positions; }
    // A warning for each key the document holds twice in one object (of which the parse
    // kept the last).
    void WarnDuplicateKeys();

    // The object with this "id" in the file.
    virtual Object* FindObject(int id);
    // A component on object `id`: with a type name, the component of that registered type;
    // with an empty name, the first component for which match() is true.
    virtual Object* FindComponent(int id, std::string_view typeName, bool (*match)(const Object*));
    // The asset stored under this path (no extension), loaded if need be.
    virtual Object* LoadAsset(std::string_view path);

    // Links resolve once every object of the file exists; the owner of the read calls
    // ResolveDeferred when it has built them all. The objects read must stay where they are
    // until then (fix-ups of an object destroyed in between are skipped).
    void Defer(std::function<void()> fixUp);
    // Runs the fix-ups in the order they were deferred, then forgets them.
    void ResolveDeferred();
    size_t deferredCount() const { return deferred_.size(); }

    int warnings() const { return warnings_; }
    int errors() const { return errors_; }
    // Log and count.
    void Warn(std::string_view message);
    void Error(std::string_view message);

    // A value refused where running on the field's default would do what nobody wrote (an
    // unknown enumeration value): the record that holds it is kept from running. Records
    // count them as they are read; see ReadJson.
    void Refuse(std::string_view message);
    int refusals() const { return refusals_; }
    // Forgets the refusals since `mark` (the record that held them has dealt with them);
    // true when there were any.
    bool TakeRefusalsSince(int mark);

private:
    std::string fileName_;
    const JsonPositions* positions_ = nullptr;
    std::vector<std::function<void()>> deferred_;
    int warnings_ = 0;
    int errors_ = 0;
    int refusals_ = 0;
};

// The field a value is being read into, for messages and link fix-ups.
struct JsonField {
    JsonReadContext& ctx;
    std::string_view owner;  // type name of the class that holds the field
    std::string_view path;   // the field name; elements add [index]
    const Object* root;      // the object being read, if any; its fix-ups die with it
    const nlohmann::json* at = nullptr;  // the value read, for its place in the text
    std::string_view suffix = {};        // a place noted earlier (fix-ups run after the read)

    // The end of its messages: " (FILE:LINE:COLUMN)" where the value's place is known.
    std::string Suffix() const;
    // "Field 'PATH' on OWNER: WHAT (FILE:LINE:COLUMN)"
    void Warn(std::string_view what) const;
    void Error(std::string_view what) const;
    void Refuse(std::string_view what) const;
    std::string Describe(std::string_view what) const;
};

}  // namespace engine
