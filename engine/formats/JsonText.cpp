/*
 * Writes registered objects as JSON text and builds them back from it. Text being read runs
 * through nlohmann's SAX parser, whose iterator reports each step to DocumentBuilder; the builder
 * grows the document event by event and so knows at which byte each value began. A handler that
 * returns false ends the parse, leaving an offset and a message for the FILE:LINE:COLUMN error.
 */
#include "engine/formats/JsonText.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/formats/JsonWriteContext.h"

namespace engine {

namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." and
// "[json.exception.out_of_range.406] number overflow parsing '1e400'" without their heads.
std::string_view BareMessage(std::string_view message) {
    // The bracketed head spells parse_error with an underscore, so this finds the prose after it.
    if (auto p = message.find("parse error"); p != std::string_view::npos) {
        message.remove_prefix(p);
        if (auto colon = message.find(": "); colon != std::string_view::npos)
            message.remove_prefix(colon + 2);
    } else if (auto close = message.find("] "); close != std::string_view::npos) {
        message.remove_prefix(close + 2);
    }
    return message;
}

// A character iterator that leaves, in *reached, how far the parser has read.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Points at the builder's own pointer, so whichever copy of the iterator the parser advances,
    // the builder sees it.
    const char** reached = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        *reached = ++at;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
    bool operator!=(const CountingIterator& other) const { return at != other.at; }
};

// Builds the document as nlohmann's own DOM parser does, refusing nesting past the bound and
// noting where each value starts: between two parse events there is only white space and
// the separators ',' and ':', so a value starts at the first other byte after the last event.
class DocumentBuilder {
public:
    DocumentBuilder(std::string_view text, nlohmann::json& root, JsonPositions* positions)
        : text_(text), root_(root), positions_(positions), reached_(text.data()) {}

    const char** reached() { return &reached_; }
    bool tooDeep() const { return tooDeep_; }
    std::size_t faultOffset() const { return faultOffset_; }
    const std::string& message() const { return message_; }

    bool null() { return Value(nullptr); }
    bool boolean(bool v) { return Value(v); }
    bool number_integer(nlohmann::json::number_integer_t v) { return Value(v); }
    bool number_unsigned(nlohmann::json::number_unsigned_t v) { return Value(v); }
    bool number_float(nlohmann::json::number_float_t v, const std::string&) { return Value(v); }
    bool string(std::string& v) { return Value(std::move(v)); }
    bool binary(nlohmann::json::binary_t& v) { return Value(std::move(v)); }

    bool start_object(std::size_t) { return Open(nlohmann::json::value_t::object); }
    bool start_array(std::size_t) { return Open(nlohmann::json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Makes the slot that the next event fills. A repeated key finds its old slot, whose value is
    // then overwritten; try_emplace leaves k alone in that case, so it->first is the name to use.
    bool key(std::string& k) {
        auto& members = stack_.back()->get_ref<nlohmann::json::object_t&>();
        auto [it, added] = members.try_emplace(std::move(k));
        if (!added && positions_) positions_->RecordDuplicateKey(it->first, ValueStart());
        member_ = &it->second;
        lastEvent_ = Offset();
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        if (const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
            // byte counts from 1. Input that ends too soon counts the end as a byte read, which
            // gives text.size() here.
            faultOffset_ = syntax->byte > 0 ? syntax->byte - 1 : 0;
        } else {
            // A number out of range: the fault is the number, which ends where reading stopped.
            faultOffset_ = position >= token.size() ? position - token.size() : 0;
        }
        message_ = std::string(BareMessage(e.what()));
        return false;
    }

private:
    std::size_t Offset() const { return static_cast<std::size_t>(reached_ - text_.data()); }

    // In {"a": [1, 2]} the key leaves lastEvent_ at 4, and skipping the colon and the space gives
    // 6, the bracket. A number ends only once the byte after it is read, so lastEvent_ may already
    // lie past a comma, which would be skipped anyway.
    std::size_t ValueStart() const {
        std::size_t at = lastEvent_;
        while (at < text_.size()) {
            const char c = text_[at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ',' && c != ':') break;
            ++at;
        }
        return at;
    }

    template <class V>
    nlohmann::json* Place(V&& value) {
        nlohmann::json* placed = nullptr;
        if (stack_.empty()) {
            root_ = nlohmann::json(std::forward<V>(value));
            placed = &root_;
            if (positions_) positions_->Record(placed, ValueStart());
        } else if (stack_.back()->is_array()) {
            stack_.back()->emplace_back(std::forward<V>(value));
            placed = &stack_.back()->back();
            // An element moves each time its array grows: its place is noted when the array
            // is complete.
            if (positions_) elementStarts_.push_back(ValueStart());
        } else {
            *member_ = nlohmann::json(std::forward<V>(value));
            placed = member_;
            if (positions_) positions_->Record(placed, ValueStart());
        }
        // Moved last, since ValueStart above measures from the event before this value.
        lastEvent_ = Offset();
        return placed;
    }

    template <class V>
    bool Value(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }

    bool Open(nlohmann::json::value_t type) {
        // Tested before anything is placed: 512 open containers pass, the next bracket is the
        // fault. No parse_error event follows, so the message is set here.
        if (stack_.size() >= kMaxJsonDepth) {
            tooDeep_ = true;
            faultOffset_ = ValueStart();
            message_ = fmt::format("the document nests deeper than {} levels", kMaxJsonDepth);
            return false;
        }
        // Place comes first: when this array is itself an element, its own start belongs to the
        // run of the array around it.
        stack_.push_back(Place(type));
        if (positions_ && type == nlohmann::json::value_t::array)
            arrayStarts_.push_back(elementStarts_.size());
        return true;
    }

    bool Close() {
        // In [[1],2] the inner run begins at index 1 of elementStarts_; closing it notes the 1 at
        // byte 2 and cuts the list back to one entry, to which the outer array adds byte 5.
        // Addresses of inner elements outlast the outer array's growth, because moving a json
        // array hands over its storage.
        const nlohmann::json* closed = stack_.back();
        stack_.pop_back();
        if (positions_ && closed->is_array()) {
            // The elements of this array are the last ones noted: those of arrays inside it
            // were taken when they closed.
            const std::size_t first = arrayStarts_.back();
            arrayStarts_.pop_back();
            for (std::size_t i = 0; i < closed->size(); ++i)
                positions_->Record(&(*closed)[i], elementStarts_[first + i]);
            elementStarts_.resize(first);
        }
        lastEvent_ = Offset();
        return true;
    }

    std::string_view text_;
    nlohmann::json& root_;
    JsonPositions* positions_;
    const char* reached_;
    std::size_t lastEvent_ = 0;
    // The open containers, outermost first. The pointers stay good because a container gains
    // nothing while one inside it is open.
    std::vector<nlohmann::json*> stack_;
    nlohmann::json* member_ = nullptr;
    // Where the elements of the open arrays start, and where each open array's run begins.
    std::vector<std::size_t> elementStarts_;
    std::vector<std::size_t> arrayStarts_;
    bool tooDeep_ = false;
    std::size_t faultOffset_ = 0;
    std::string message_;
};

// For an x two spaces into the second line, after a first line of one brace, offset 4 less
// lineStart 2 gives 2:3.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return fmt::format("{}:{}", line, offset - lineStart + 1);
}

}  // namespace

std::string ToJsonText(const Object& obj) {
    JsonWriteContext ctx;
    return ToJsonText(obj, ctx);
}

std::string ToJsonText(const Object& obj, JsonWriteContext& ctx, int indent) {
    const TypeInfo* info = TypeRegistry::Find(typeid(obj));
    if (!info) {
        Log::Error(fmt::format("Cannot write an object of unregistered type {}",
                               TypeRegistry::NameOf(typeid(obj))),
                   &obj);
        return {};
    }
    // Starting from an empty object gives {} and not null for a type that writes no fields.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    info->writeOrderedJson(obj, j, ctx);
    // Strings are not checked for UTF-8 on the way in; never let one stop the write.
    return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::unique_ptr<Object> FromJsonText(std::string_view typeName, std::string_view text,
                                     JsonReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) {
        ctx.Error(fmt::format("Unknown type '{}'{}", typeName, ctx.FileSuffix()));
        return nullptr;
    }
    nlohmann::json j;
    std::string error;
    if (!ParseJsonText(text, ctx.fileName(), j, error)) {
        ctx.Error(error);
        return nullptr;
    }
    if (!j.is_object()) {
        ctx.Error(fmt::format("{}: expected a JSON object, got {}{}", info->name, j.type_name(),
                              ctx.FileSuffix()));
        return nullptr;
    }
    std::unique_ptr<Object> obj = info->create();
    // Trouble in single fields is counted in ctx and the object is still returned, so a caller
    // that needs a faultless read must look at the counts.
    info->readJson(*obj, j, ctx);
    return obj;
}

bool ParseJsonText(std::string_view text, std::string_view fileName, nlohmann::json& out,
                   std::string& error, JsonPositions* positions) {
    out = nullptr;
    if (positions) positions->SetText(text);
    DocumentBuilder builder(text, out, positions);
    CountingIterator first{text.data(), builder.reached()};
    CountingIterator last{text.data() + text.size(), builder.reached()};
    bool parsed = false;
    try {
        // Syntax errors end in a false here, since the builder's parse_error does not throw; the
        // catch is for other exceptions, such as bad_alloc, which carry no offset.
        parsed = nlohmann::json::sax_parse(first, last, &builder);
    } catch (const std::exception& e) {
        error = fmt::format("{}: {}", fileName, e.what());
        out = nullptr;
        return false;
    }
    if (parsed) return true;
    error = fmt::format("{}:{}: {}", fileName, LineAndColumn(text, builder.faultOffset()),
                        builder.message());
    // Drops the half-built document. The text null also parses to null, so only the return value
    // tells failure apart.
    out = nullptr;
    return false;
}

bool ParseJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                   JsonPositions* positions) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = path.string() + ": cannot open";
        out = nullptr;
        return false;
    }
    std::ostringstream buffer;
    // An empty file sets failbit on buffer and not badbit on in, so it goes on to the parser and
    // is reported at 1:1.
    buffer << in.rdbuf();
    if (in.bad()) {
        error = path.string() + ": cannot open";
        out = nullptr;
        return false;
    }
    return ParseJsonText(buffer.str(), path.string(), out, error, positions);
}

}  // namespace engine
