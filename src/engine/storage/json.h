#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value, for plain records. Reading never fails: what is missing or of another type gives the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // written in this order

    /// Null.
    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(static_cast<double>(number)) {}
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    /// None when the text is not JSON, or is nested far deeper than any record.
    static std::optional<Json> Parse(std::string_view text);
    /// On one line.
    std::string ToText() const;

    /// Null when this is no object or has no such member.
    const Json& operator[](std::string_view name) const;
    /// Empty when this is no array.
    std::span<const Json> Items() const;

    bool AsBool(bool fallback = false) const;
    /// Drops a fraction, and stops at the integer's limits.
    int AsInt(int fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Calls `visit` with whichever of `nullptr`, bool, double, string, `Array` and `Object` this is.
    template <class Visitor>
    auto Visit(Visitor&& visit) const {
        return std::visit(visit, value);
    }

private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;
};
