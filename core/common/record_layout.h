#pragma once
// A record type's layout written once, as a table of fields (name, offset, type), from which both
// its encoding and its decoding come, so that the two cannot disagree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/common/record.h"

namespace vh {

enum class FieldType {
    Int16,
    Single,
    Currency,
    Date,
    Text,   // Windows-1252, space-filled to its width
    Bytes,  // kept byte for byte
    Blank,  // written as spaces, never read
    Zero,   // written as zeros, never read
};

// The size a field takes in the record.
std::size_t fieldWidth(FieldType type, std::size_t textWidth);

template <class T>
class RecordLayout {
public:
    using Reserved = std::array<std::uint8_t, 16>;
    // How a field reaches its value in T: a function returning a reference to it.
    using Access = std::variant<std::int16_t& (*)(T&), float& (*)(T&), Currency& (*)(T&), DateValue& (*)(T&),
                                std::string& (*)(T&), Reserved& (*)(T&), std::monostate>;

    struct Field {
        const char* name;
        std::size_t offset;
        FieldType type;
        std::size_t width;  // the record bytes it takes
        Access access;
    };

    RecordLayout(std::initializer_list<Field> fields) : fields_(fields) {}

    const std::vector<Field>& fields() const { return fields_; }

    Record encode(const T& value) const {
        Record r{};
        // Reading through the accessors only; nothing is written to `value`.
        T& v = const_cast<T&>(value);
        for (const Field& f : fields_) {
            switch (f.type) {
                case FieldType::Int16: putInt16(r, f.offset, std::get<0>(f.access)(v)); break;
                case FieldType::Single: putSingle(r, f.offset, std::get<1>(f.access)(v)); break;
                case FieldType::Currency: putCurrency(r, f.offset, std::get<2>(f.access)(v)); break;
                case FieldType::Date: putDate(r, f.offset, std::get<3>(f.access)(v)); break;
                case FieldType::Text: putText(r, f.offset, f.width, std::get<4>(f.access)(v)); break;
                case FieldType::Bytes: {
                    const Reserved& bytes = std::get<5>(f.access)(v);
                    for (std::size_t i = 0; i < f.width && i < bytes.size(); ++i) r[f.offset + i] = bytes[i];
                    break;
                }
                case FieldType::Blank: putText(r, f.offset, f.width, ""); break;
                case FieldType::Zero: break;
            }
        }
        return r;
    }

    T decode(const Record& r) const {
        T v{};
        for (const Field& f : fields_) {
            switch (f.type) {
                case FieldType::Int16: std::get<0>(f.access)(v) = getInt16(r, f.offset); break;
                case FieldType::Single: std::get<1>(f.access)(v) = getSingle(r, f.offset); break;
                case FieldType::Currency: std::get<2>(f.access)(v) = getCurrency(r, f.offset); break;
                case FieldType::Date: std::get<3>(f.access)(v) = getDate(r, f.offset); break;
                case FieldType::Text: std::get<4>(f.access)(v) = getText(r, f.offset, f.width); break;
                case FieldType::Bytes: {
                    Reserved& bytes = std::get<5>(f.access)(v);
                    for (std::size_t i = 0; i < f.width && i < bytes.size(); ++i) bytes[i] = r[f.offset + i];
                    break;
                }
                case FieldType::Blank:
                case FieldType::Zero: break;
            }
        }
        return v;
    }

private:
    std::vector<Field> fields_;
};

namespace layout_detail {

template <auto Member>
struct MemberOf;
template <class T, class V, V T::*Member>
struct MemberOf<Member> {
    using Class = T;
    using Value = V;
    static V& get(T& t) { return t.*Member; }
};

template <class V>
constexpr FieldType typeOf() {
    if constexpr (std::is_same_v<V, std::int16_t>) return FieldType::Int16;
    else if constexpr (std::is_same_v<V, float>) return FieldType::Single;
    else if constexpr (std::is_same_v<V, Currency>) return FieldType::Currency;
    else if constexpr (std::is_same_v<V, DateValue>) return FieldType::Date;
    else if constexpr (std::is_same_v<V, std::string>) return FieldType::Text;
    else return FieldType::Bytes;
}

}  // namespace layout_detail

// A field that is a data member of the record type: field<&LoanHeader::LoanAmount>("LoanAmount", 0).
// Texts and byte fields give their width.
template <auto Member>
auto field(const char* name, std::size_t offset, std::size_t width = 0) {
    using M = layout_detail::MemberOf<Member>;
    using T = typename M::Class;
    constexpr FieldType type = layout_detail::typeOf<typename M::Value>();
    return typename RecordLayout<T>::Field{name, offset, type, fieldWidth(type, width), &M::get};
}

// A field reached another way (a member of a nested part): an accessor returning a reference.
template <class T, class V>
auto field(const char* name, std::size_t offset, V& (*access)(T&), std::size_t width = 0) {
    constexpr FieldType type = layout_detail::typeOf<V>();
    return typename RecordLayout<T>::Field{name, offset, type, fieldWidth(type, width), access};
}

// Bytes that no reader uses and that are written as spaces.
template <class T>
auto blank(const char* name, std::size_t offset, std::size_t width) {
    return typename RecordLayout<T>::Field{name, offset, FieldType::Blank, width, std::monostate{}};
}

// Bytes that no reader uses and that are written as zeros.
template <class T>
auto zero(const char* name, std::size_t offset, std::size_t width) {
    return typename RecordLayout<T>::Field{name, offset, FieldType::Zero, width, std::monostate{}};
}

}  // namespace vh
