#pragma once
// The VBScript/ADO value: one of the Variant kinds, with VB's type codes.
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "runtime/Currency.h"
#include "runtime/ElementStore.h"

namespace vb {

// VarType codes as VBScript and ADO number them.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,  // 16-bit
    Long = 3,     // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Byte = 17,
    Array = 8192,  // vbArray + vbVariant (8204) is what VarType reports for an array
};

struct NullValue {
    friend bool operator==(NullValue, NullValue) = default;
};
// A date as VB keeps it: days since 1899-12-30, the fraction being the time of day.
struct DateValue {
    double serial = 0;
    friend bool operator==(DateValue, DateValue) = default;
};
// A value of kind Error (VBScript's CVErr / a missing optional argument).
struct ErrorValue {
    int32_t code = 0;
    friend bool operator==(ErrorValue, ErrorValue) = default;
};

class Object;  // runtime/Object.h
class Array;   // below
using ObjectRef = std::shared_ptr<Object>;
using ArrayRef = std::shared_ptr<Array>;

// How a Variant stores its value, numbered as the stored kinds are ordered: the kinds up to Error are
// plain bytes; String, Object and Array own what they hold.
enum class VariantKind : uint8_t {
    Empty,
    Null,
    Boolean,
    Integer,
    Long,
    Byte,
    Single,
    Double,
    Currency,
    Date,
    Error,
    String,
    Object,
    Array,
};

class Variant {
  public:
    Variant() noexcept : plain_(), kind_(VariantKind::Empty) {}
    Variant(NullValue) noexcept : plain_(), kind_(VariantKind::Null) {}
    Variant(bool v) noexcept : plain_(v), kind_(VariantKind::Boolean) {}
    Variant(int16_t v) noexcept : plain_(v), kind_(VariantKind::Integer) {}
    Variant(int32_t v) noexcept : plain_(v), kind_(VariantKind::Long) {}
    Variant(uint8_t v) noexcept : plain_(v), kind_(VariantKind::Byte) {}
    Variant(float v) noexcept : plain_(v), kind_(VariantKind::Single) {}
    Variant(double v) noexcept : plain_(v), kind_(VariantKind::Double) {}
    Variant(Currency v) noexcept : plain_(v), kind_(VariantKind::Currency) {}
    Variant(DateValue v) noexcept : plain_(v), kind_(VariantKind::Date) {}
    Variant(ErrorValue v) noexcept : plain_(v), kind_(VariantKind::Error) {}
    Variant(QString v) noexcept : text_(std::move(v)), kind_(VariantKind::String), oddByte_(kNoOddByte) {}
    Variant(const char* v) : text_(QString::fromUtf8(v)), kind_(VariantKind::String), oddByte_(kNoOddByte) {}
    Variant(ObjectRef v) noexcept : object_(std::move(v)), kind_(VariantKind::Object) {}  // null is Nothing
    Variant(ArrayRef v) noexcept : array_(std::move(v)), kind_(VariantKind::Array) {}
    // Other arithmetic types would pick a kind silently: convert explicitly.
    template <class T>
    requires std::is_arithmetic_v<T> Variant(T)
    = delete;

    Variant(const Variant& other) : kind_(other.kind_) {
        if (other.IsPlain()) [[likely]]
            plain_ = other.plain_;
        else
            CopyOwned(other);
    }
    Variant(Variant&& other) noexcept : kind_(other.kind_) { TakeFrom(other); }
    Variant& operator=(const Variant& other) {
        if (!IsPlain() || !other.IsPlain()) [[unlikely]]
            return AssignOwned(other);
        plain_ = other.plain_;
        kind_ = other.kind_;
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept {
        if (!IsPlain()) [[unlikely]]
            return MoveAssignOwned(other);
        kind_ = other.kind_;
        TakeFrom(other);
        return *this;
    }
    ~Variant() {
        if (IsPlain()) [[likely]]
            return;
        if (kind_ == VariantKind::String)  // the usual owner: its release is a test and a decrement
            std::destroy_at(&text_);
        else
            DestroyOwned();
    }

    static Variant Null() { return Variant(NullValue{}); }
    static Variant Nothing() { return Variant(ObjectRef{}); }
    // A text of an odd number of bytes: its whole 16-bit units, then one byte more.
    static Variant TextWithOddByte(QString units, uint8_t oddByte) noexcept {
        Variant text(std::move(units));
        text.oddByte_ = oddByte;
        return text;
    }

    VarType Type() const { return kTypeOfKind[static_cast<size_t>(kind_)]; }
    VariantKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == VariantKind::Empty; }
    bool IsNull() const { return kind_ == VariantKind::Null; }
    bool IsString() const { return kind_ == VariantKind::String; }
    bool IsObject() const { return kind_ == VariantKind::Object; }
    bool IsArray() const { return kind_ == VariantKind::Array; }
    bool IsNothing() const { return IsObject() && !object_; }  // an object reference that is Nothing
    // Boolean, Integer, Long, Byte, Single, Double, Currency
    bool IsNumericKind() const { return kind_ >= VariantKind::Boolean && kind_ <= VariantKind::Currency; }

    // Direct access when the kind is known; asking for another kind is a programming error (checked in
    // debug and sanitizer builds).
    bool AsBool() const { return Get<bool>(); }
    int16_t AsInteger() const { return Get<int16_t>(); }
    int32_t AsLong() const { return Get<int32_t>(); }
    uint8_t AsByte() const { return Get<uint8_t>(); }
    float AsSingle() const { return Get<float>(); }
    double AsDouble() const { return Get<double>(); }
    Currency AsCurrency() const { return Get<Currency>(); }
    DateValue AsDate() const { return Get<DateValue>(); }
    ErrorValue AsError() const { return Get<ErrorValue>(); }
    // A text's whole units; a trailing odd byte is seen only through HasOddByte and OddByte.
    const QString& AsString() const { return Get<QString>(); }
    bool HasOddByte() const { return IsString() && oddByte_ != kNoOddByte; }
    uint8_t OddByte() const { return static_cast<uint8_t>(oddByte_); }  // when HasOddByte
    const ObjectRef& AsObject() const { return Get<ObjectRef>(); }
    const ArrayRef& AsArray() const { return Get<ArrayRef>(); }

    // The payload of type T (bool, int16_t, ..., QString, ObjectRef, ArrayRef) when it is held, else null.
    template <class T>
    const T* If() const {
        return kind_ == KindOf<T>() ? &Payload<T>() : nullptr;
    }

    // Same kind and same value (objects: same reference; arrays: same array). Not VBScript's "=".
    friend bool operator==(const Variant& a, const Variant& b);

  private:
    // The kinds that are plain bytes share one trivially copyable member.
    union Plain {
        constexpr Plain() noexcept : bits(0) {}
        constexpr Plain(bool v) noexcept : boolean(v) {}
        constexpr Plain(int16_t v) noexcept : integer(v) {}
        constexpr Plain(int32_t v) noexcept : whole(v) {}
        constexpr Plain(uint8_t v) noexcept : byte(v) {}
        constexpr Plain(float v) noexcept : single(v) {}
        constexpr Plain(double v) noexcept : real(v) {}
        constexpr Plain(Currency v) noexcept : money(v) {}
        constexpr Plain(DateValue v) noexcept : date(v) {}
        constexpr Plain(ErrorValue v) noexcept : error(v) {}
        uint64_t bits;
        bool boolean;
        int16_t integer;
        int32_t whole;
        uint8_t byte;
        float single;
        double real;
        Currency money;
        DateValue date;
        ErrorValue error;
    };
    static_assert(std::is_trivially_copyable_v<Plain> && sizeof(Plain) == sizeof(uint64_t));

    static constexpr VarType kTypeOfKind[] = {
        VarType::Empty, VarType::Null,   VarType::Boolean, VarType::Integer,  VarType::Long,
        VarType::Byte,  VarType::Single, VarType::Double,  VarType::Currency, VarType::Date,
        VarType::Error, VarType::String, VarType::Object,  VarType::Array};

    bool IsPlain() const { return kind_ < VariantKind::String; }

    template <class T>
    static constexpr VariantKind KindOf();
    template <class T>
    const T& Payload() const;
    template <class T>
    const T& Get() const {
        CheckKind(KindOf<T>());
        return Payload<T>();
    }
    void CheckKind([[maybe_unused]] VariantKind expected) const {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
        if (kind_ != expected) KindMismatch(expected);
#endif
    }
    [[noreturn]] void KindMismatch(VariantKind expected) const;

    // Takes the other's value (kind_ already set), leaving it Empty. A text and a shared pointer
    // hold no pointer to themselves (see Array::Elements), so their bytes move as they are.
    void TakeFrom(Variant& other) noexcept {
        if (IsPlain()) [[likely]] {
            plain_ = other.plain_;
            return;
        }
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(Variant));
        std::construct_at(&other.plain_);
        other.kind_ = VariantKind::Empty;
    }
    void CopyOwned(const Variant& other);
    void DestroyOwned() noexcept;
    Variant& AssignOwned(const Variant& other);
    Variant& MoveAssignOwned(Variant& other) noexcept;

    union {
        Plain plain_;
        QString text_;
        ObjectRef object_;
        ArrayRef array_;
    };
    VariantKind kind_;
    // A text's trailing odd byte, or kNoOddByte. It sits in what would be padding and is set and
    // copied only with a text, so plain values cost what they did.
    static constexpr uint16_t kNoOddByte = 0x100;
    uint16_t oddByte_;
};

template <class T>
constexpr VariantKind Variant::KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return VariantKind::Boolean;
    else if constexpr (std::is_same_v<T, int16_t>)
        return VariantKind::Integer;
    else if constexpr (std::is_same_v<T, int32_t>)
        return VariantKind::Long;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return VariantKind::Byte;
    else if constexpr (std::is_same_v<T, float>)
        return VariantKind::Single;
    else if constexpr (std::is_same_v<T, double>)
        return VariantKind::Double;
    else if constexpr (std::is_same_v<T, Currency>)
        return VariantKind::Currency;
    else if constexpr (std::is_same_v<T, DateValue>)
        return VariantKind::Date;
    else if constexpr (std::is_same_v<T, ErrorValue>)
        return VariantKind::Error;
    else if constexpr (std::is_same_v<T, QString>)
        return VariantKind::String;
    else if constexpr (std::is_same_v<T, ObjectRef>)
        return VariantKind::Object;
    else {
        static_assert(std::is_same_v<T, ArrayRef>, "not a kind a Variant holds");
        return VariantKind::Array;
    }
}

template <class T>
const T& Variant::Payload() const {
    if constexpr (std::is_same_v<T, bool>)
        return plain_.boolean;
    else if constexpr (std::is_same_v<T, int16_t>)
        return plain_.integer;
    else if constexpr (std::is_same_v<T, int32_t>)
        return plain_.whole;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return plain_.byte;
    else if constexpr (std::is_same_v<T, float>)
        return plain_.single;
    else if constexpr (std::is_same_v<T, double>)
        return plain_.real;
    else if constexpr (std::is_same_v<T, Currency>)
        return plain_.money;
    else if constexpr (std::is_same_v<T, DateValue>)
        return plain_.date;
    else if constexpr (std::is_same_v<T, ErrorValue>)
        return plain_.error;
    else if constexpr (std::is_same_v<T, QString>)
        return text_;
    else if constexpr (std::is_same_v<T, ObjectRef>)
        return object_;
    else
        return array_;
}

// A VBScript array: one or more dimensions, each with its lower and upper bound, elements in
// row-major order (the last index varies fastest). Copying a Variant shares the array; code that
// needs VBScript's assignment semantics (arrays are copied) calls Clone().
class Array {
  public:
    struct Bound {
        int32_t lower = 0;
        int32_t upper = -1;
        int32_t Count() const { return upper - lower + 1; }
    };

    Array() = default;
    explicit Array(std::vector<Bound> bounds);  // elements Empty
    // Arrays nested a hundred thousand deep (a = Array(a) in a loop) are freed and cloned from a
    // list, not by recursion once per level.
    ~Array();
    Array(const Array&) = default;
    Array(Array&&) = default;
    Array& operator=(const Array&) = default;
    Array& operator=(Array&&) = default;

    const std::vector<Bound>& Bounds() const { return bounds_; }
    int Dimensions() const { return static_cast<int>(bounds_.size()); }
    size_t Size() const { return elements_.size(); }
    // Variant may live in an ElementStore: a text, a shared pointer and the plain kinds hold no
    // pointer to themselves, so their bytes can move as they are.
    ElementStore<Variant>& Elements() { return elements_; }
    const ElementStore<Variant>& Elements() const { return elements_; }

    // Element by its indices; error 9 (subscript out of range) for a wrong count or an index out of bounds.
    Variant& At(const std::vector<int32_t>& indices);
    // ReDim: new bounds; with preserve only the last dimension may change and elements are kept.
    void Redim(std::span<const Bound> bounds, bool preserve) {
        // Growing one dimension by one element, the usual step in a loop, is the cheapest resize.
        if (preserve && bounds.size() == 1 && bounds_.size() == 1 && bounds[0].lower == bounds_[0].lower &&
            int64_t{bounds[0].upper} == int64_t{bounds_[0].upper} + 1 && bounds[0].upper >= bounds[0].lower) {
            elements_.emplace_back();
            bounds_[0].upper = bounds[0].upper;
            return;
        }
        RedimOther(bounds, preserve);
    }
    void Redim(const std::vector<Bound>& bounds, bool preserve) {
        Redim(std::span<const Bound>(bounds), preserve);
    }
    ArrayRef Clone() const;

  private:
    size_t Offset(const std::vector<int32_t>& indices) const;
    void RedimOther(std::span<const Bound> bounds, bool preserve);
    std::vector<Bound> bounds_;
    ElementStore<Variant> elements_;
};

}  // namespace vb
