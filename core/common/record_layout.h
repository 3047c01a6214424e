#pragma once
// A record type's layout written once, as a table of fields (name, offset, type), from which both
// its encoding and its decoding come, so that the two cannot disagree.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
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

namespace layout_detail {

using Reserved = std::array<std::uint8_t, 16>;

template <class V>
constexpr FieldType typeOf() {
    if constexpr (std::is_same_v<V, std::int16_t>) return FieldType::Int16;
    else if constexpr (std::is_same_v<V, float>) return FieldType::Single;
    else if constexpr (std::is_same_v<V, Currency>) return FieldType::Currency;
    else if constexpr (std::is_same_v<V, DateValue>) return FieldType::Date;
    else if constexpr (std::is_same_v<V, std::string>) return FieldType::Text;
    else return FieldType::Bytes;
}

template <class V>
void readValue(const Record& r, std::size_t offset, std::size_t width, V& value) {
    if constexpr (std::is_same_v<V, std::int16_t>) value = getInt16(r, offset);
    else if constexpr (std::is_same_v<V, float>) value = getSingle(r, offset);
    else if constexpr (std::is_same_v<V, Currency>) value = getCurrency(r, offset);
    else if constexpr (std::is_same_v<V, DateValue>) value = getDate(r, offset);
    else if constexpr (std::is_same_v<V, std::string>) value = getText(r, offset, width);
    else std::memcpy(value.data(), r.data() + offset, std::min(width, value.size()));
}

template <class V>
void writeValue(Record& r, std::size_t offset, std::size_t width, const V& value) {
    if constexpr (std::is_same_v<V, std::int16_t>) putInt16(r, offset, value);
    else if constexpr (std::is_same_v<V, float>) putSingle(r, offset, value);
    else if constexpr (std::is_same_v<V, Currency>) putCurrency(r, offset, value);
    else if constexpr (std::is_same_v<V, DateValue>) putDate(r, offset, value);
    else if constexpr (std::is_same_v<V, std::string>) putText(r, offset, width, value);
    else std::memcpy(r.data() + offset, value.data(), std::min(width, value.size()));
}

// How a field reaches its value in the record type: a data member, or a function returning a
// reference to it (a member of a nested part).
template <auto Access>
struct Reach;
template <class T, class V, V T::*Member>
struct Reach<Member> {
    using Class = T;
    using Value = V;
    static V& get(T& t) { return t.*Member; }
};
template <class T, class V, V& (*Function)(T&)>
struct Reach<Function> {
    using Class = T;
    using Value = V;
    static V& get(T& t) { return Function(t); }
};

// One field as its layout is written: its place, and how it reaches its value in T (Access), so
// that reading and writing it are direct code rather than a look-up.
template <class T, auto Access, FieldType Type>
struct TypedField {
    const char* name;
    std::size_t offset;
    std::size_t width;

    void read(const Record& r, T& value) const {
        if constexpr (Type != FieldType::Blank && Type != FieldType::Zero)
            readValue(r, offset, width, Reach<Access>::get(value));
    }
    void write(Record& r, const T& value) const {
        if constexpr (Type == FieldType::Blank) {
            putText(r, offset, width, "");
        } else if constexpr (Type != FieldType::Zero) {
            // Reading through the accessor only; nothing is written to `value`.
            writeValue(r, offset, width, Reach<Access>::get(const_cast<T&>(value)));
        }
    }
};

}  // namespace layout_detail

template <class T>
class RecordLayout {
public:
    using Reserved = layout_detail::Reserved;

    struct Field {
        const char* name;
        std::size_t offset;
        FieldType type;
        std::size_t width;  // the record bytes it takes
    };

    // The fields as field<>(), blank<>() and zero<>() give them, in any order.
    template <class... Typed>
    explicit RecordLayout(Typed... fields)
        : fields_{Field{fields.name, fields.offset, fieldType(fields), fields.width}...},
          codec_(std::make_unique<Codec<Typed...>>(fields...)) {}

    const std::vector<Field>& fields() const { return fields_; }

    Record encode(const T& value) const { return codec_->encode(value); }
    T decode(const Record& r) const { return codec_->decode(r); }

private:
    // Every field's code in a row, one call per record: a schedule's rows are read and written
    // by the thousand.
    struct AnyCodec {
        virtual ~AnyCodec() = default;
        virtual Record encode(const T& value) const = 0;
        virtual T decode(const Record& r) const = 0;
    };
    template <class... Typed>
    struct Codec final : AnyCodec {
        explicit Codec(Typed... f) : fields(f...) {}
        Record encode(const T& value) const override {
            Record r{};
            std::apply([&](const auto&... f) { (f.write(r, value), ...); }, fields);
            return r;
        }
        T decode(const Record& r) const override {
            T v{};
            std::apply([&](const auto&... f) { (f.read(r, v), ...); }, fields);
            return v;
        }
        std::tuple<Typed...> fields;
    };

    template <auto Access, FieldType Type>
    static constexpr FieldType fieldType(const layout_detail::TypedField<T, Access, Type>&) {
        return Type;
    }

    std::vector<Field> fields_;
    std::unique_ptr<const AnyCodec> codec_;
};

// A field of the record type: field<&LoanHeader::LoanAmount>("LoanAmount", 0), or one reached
// through a function returning a reference, field<&ofLoan<0, &C::Count>>("A.Count", 24). Texts and byte
// fields give their width.
template <auto Access>
auto field(const char* name, std::size_t offset, std::size_t width = 0) {
    using R = layout_detail::Reach<Access>;
    constexpr FieldType type = layout_detail::typeOf<typename R::Value>();
    return layout_detail::TypedField<typename R::Class, Access, type>{name, offset, fieldWidth(type, width)};
}

// Bytes that no reader uses and that are written as spaces.
template <class T>
auto blank(const char* name, std::size_t offset, std::size_t width) {
    return layout_detail::TypedField<T, nullptr, FieldType::Blank>{name, offset, width};
}

// Bytes that no reader uses and that are written as zeros.
template <class T>
auto zero(const char* name, std::size_t offset, std::size_t width) {
    return layout_detail::TypedField<T, nullptr, FieldType::Zero>{name, offset, width};
}

}  // namespace vh
