/*
 * Turns JSON text into `Json` values and back by way of an nlohmann document that keeps the
 * members in order. Lookups that find nothing give null and can be chained:
 * `record["a"]["b"].AsInt(3)` is 3 if either name is missing.
 */
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include "engine/math/scalar.h"

namespace {

using Document = nlohmann::ordered_json;

// Bounds the recursion of `FromDocument`. The outermost value has depth 0, so a number inside 32
// arrays is accepted and one inside 33 is not.
constexpr int deepestNesting = 32;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    // Every number becomes a double, so whole numbers beyond 2^53 may be rounded: 9007199254740993
    // reads as 9007199254740992.
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& member : document.items()) members.emplace_back(member.key(), FromDocument(member.value()));
        return members;
    }
    return {};
}

struct ToDocument {
    // Takes null, bool and text; the exact overloads below win for the rest.
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(double number) const {
        // Keeps whole numbers free of a decimal point: 3.0 is written as 3, and 2.5 stays. 3e9
        // exceeds an int and stays a double, and NaN or infinity is written as null.
        const int whole = TruncateToInt(number);
        return whole == number ? Document(whole) : Document(number);
    }

    Document operator()(const Json::Array& items) const {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(item.Visit(*this));
        return array;
    }

    Document operator()(const Json::Object& members) const {
        Document object = Document::object();
        // If a name occurs twice, the last value wins, in the place of the first.
        for (const auto& [name, member] : members) object[name] = member.Visit(*this);
        return object;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto keepShallow = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Refusing a value merely leaves it out and the rest would still parse, so the flag is
        // kept to reject the whole text.
        tooDeep |= depth > deepestNesting;
        return !tooDeep;
    };
    const Document document = Document::parse(text, keepShallow, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::string Json::ToText() const {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw.
    return Visit(ToDocument{}).dump(-1, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view name) const {
    // Static because it is returned by reference and must outlive the call.
    static const Json missing;
    if (const auto* members = std::get_if<Object>(&value)) {
        for (const auto& [memberName, member] : *members) {
            if (memberName == name) return member;
        }
    }
    return missing;
}

std::span<const Json> Json::Items() const {
    // The span points into this value, so it must not outlive it or a change to it.
    const auto* items = std::get_if<Array>(&value);
    return items ? std::span(*items) : std::span<const Json>();
}

bool Json::AsBool(bool fallback) const {
    const auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

int Json::AsInt(int fallback) const {
    return TruncateToInt(AsNumber(fallback));
}

double Json::AsNumber(double fallback) const {
    const auto* number = std::get_if<double>(&value);
    return number ? *number : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string(fallback);
}
