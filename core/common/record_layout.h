#pragma once
// A record type's layout written once, as a table of fields (name, offset, type), from which both
// its encoding and its decoding come, so that the two cannot disagree.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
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

}  // namespace layout_detail

template <class T>
class RecordLayout {
public:
    using Reserved = layout_detail::Reserved;
    // Each field reads and writes its own value, chosen when the layout is written, so that a
    // schedule's rows are decoded without a look-up per field.
    using Read = void (*)(const Record&, std::size_t offset, std::size_t width, T&);
    using Write = void (*)(Record&, std::size_t offset, std::size_t width, const T&);

    struct Field {
        const char* name;
        std::size_t offset;
        FieldType type;
        std::size_t width;  // the record bytes it takes
        Read read;          // none for bytes that are never read
        Write write;        // none for bytes left as zeros
    };

    RecordLayout(std::initializer_list<Field> fields) : fields_(fields) {}

    const std::vector<Field>& fields() const { return fields_; }

    Record encode(const T& value) const {
        Record r{};
        for (const Field& f : fields_)
            if (f.write) f.write(r, f.offset, f.width, value);
        return r;
    }

    T decode(const Record& r) const {
        T v{};
        for (const Field& f : fields_)
            if (f.read) f.read(r, f.offset, f.width, v);
        return v;
    }

private:
    std::vector<Field> fields_;
};

namespace layout_detail {

template <auto Access>
void readField(const Record& r, std::size_t offset, std::size_t width, typename Reach<Access>::Class& value) {
    readValue(r, offset, width, Reach<Access>::get(value));
}

template <auto Access>
void writeField(Record& r, std::size_t offset, std::size_t width, const typename Reach<Access>::Class& value) {
    // Reading through the accessor only; nothing is written to `value`.
    writeValue(r, offset, width, Reach<Access>::get(const_cast<typename Reach<Access>::Class&>(value)));
}

template <class T>
void writeBlank(Record& r, std::size_t offset, std::size_t width, const T&) {
    putText(r, offset, width, "");
}

}  // namespace layout_detail

// A field of the record type: field<&LoanHeader::LoanAmount>("LoanAmount", 0), or one reached
// through a function returning a reference, field<&loanCount<0>>("A.Count", 24). Texts and byte
// fields give their width.
template <auto Access>
auto field(const char* name, std::size_t offset, std::size_t width = 0) {
    using R = layout_detail::Reach<Access>;
    constexpr FieldType type = layout_detail::typeOf<typename R::Value>();
    return typename RecordLayout<typename R::Class>::Field{name, offset, type, fieldWidth(type, width),
                                                           &layout_detail::readField<Access>,
                                                           &layout_detail::writeField<Access>};
}

// Bytes that no reader uses and that are written as spaces.
template <class T>
auto blank(const char* name, std::size_t offset, std::size_t width) {
    return typename RecordLayout<T>::Field{name, offset, FieldType::Blank, width, nullptr,
                                           &layout_detail::writeBlank<T>};
}

// Bytes that no reader uses and that are written as zeros.
template <class T>
auto zero(const char* name, std::size_t offset, std::size_t width) {
    return typename RecordLayout<T>::Field{name, offset, FieldType::Zero, width, nullptr, nullptr};
}

}  // namespace vh
