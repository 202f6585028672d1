#pragma once
// What the operator files share: an operand read as a number of one of the arithmetic kinds,
// and the way a result is put back into the narrowest kind that holds it.
#include <cstdint>

#include "runtime/Currency.h"
#include "runtime/Variant.h"

namespace vbs::detail {

// The kinds of an arithmetic operand or result, least precise first (Empty takes the other side's kind).
enum class NumKind : uint8_t { Empty, Byte, Integer, Long, Single, Double, Currency, Date };

struct Number {
    NumKind kind = NumKind::Empty;
    int64_t i = 0;  // Empty, Byte, Integer, Long; the units of a Currency
    double d = 0;   // Single, Double, Date
};

// An Integer, Long or Double as a double, for the mixed fast paths; false for any other kind.
inline bool PlainReal(const vb::Variant& v, double& out) {
    switch (v.Kind()) {
        case vb::VariantKind::Integer:
            out = v.AsInteger();
            return true;
        case vb::VariantKind::Long:
            out = v.AsLong();
            return true;
        case vb::VariantKind::Double:
            out = v.AsDouble();
            return true;
        default:
            return false;
    }
}

// An object operand stands for its default value: the member "Value" (as a field of a recordset has it).
// Nothing is error 91, an object without that member error 438.
vb::Variant DefaultValue(const vb::Variant& object);

// Boolean counts as Integer and a numeric text as Double; Null must be handled before; else error 13.
Number ToNumber(const vb::Variant& v);

// The kind that holds both sides: Empty takes the other side's kind, Single with Long needs a Double.
NumKind Unify(NumKind a, NumKind b);

double ToReal(const Number& n);
vb::Currency ToCurrency(const Number& n);
// Rounded halves to even into the Long range; error 6 outside it.
int64_t ToLongRounded(const Number& n);
bool IsIntegral(NumKind kind);  // Empty, Byte, Integer, Long

// An integer result in the kind asked for or, when it does not fit, the next wider one (up to Double).
vb::Variant FitInteger(int64_t value, NumKind kind);
// A Double result; error 6 when it overflowed.
vb::Variant CheckedDouble(double value);
vb::Variant FitSingle(double value);  // Single, or Double beyond the Single range
vb::Variant FitDate(double serial);   // Date, or Double outside the range of dates

}  // namespace vbs::detail
