#pragma once
// VBScript's operators on Variants, with its rules for Empty, Null, strings and numeric kinds.
#include "runtime/Variant.h"

namespace vbs {

enum class CompareMode { Binary = 0, Text = 1 };

vb::Variant OpAdd(const vb::Variant& a, const vb::Variant& b);  // numbers add; two strings concatenate
vb::Variant OpSubtract(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpMultiply(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpDivide(const vb::Variant& a, const vb::Variant& b);     // always Double (or Null); 11 on zero
vb::Variant OpIntDivide(const vb::Variant& a, const vb::Variant& b);  // operands rounded to integers first
vb::Variant OpMod(const vb::Variant& a, const vb::Variant& b);        // operands rounded to integers first
vb::Variant OpPower(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpNegate(const vb::Variant& a);
vb::Variant OpConcat(const vb::Variant& a, const vb::Variant& b);  // &: Null only when both are Null
vb::Variant OpNot(const vb::Variant& a);
vb::Variant OpAnd(const vb::Variant& a, const vb::Variant& b);  // bitwise on numbers, Null rules
vb::Variant OpOr(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpXor(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpEqv(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpImp(const vb::Variant& a, const vb::Variant& b);

enum class Comparison { Less = -1, Equal = 0, Greater = 1, Null = 2 };
// =, <>, <, >, <=, >= all come down to this: Null when either side is Null.
Comparison Compare(const vb::Variant& a, const vb::Variant& b, CompareMode mode = CompareMode::Binary);
vb::Variant OpEqual(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpNotEqual(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpLess(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpLessEqual(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpGreater(const vb::Variant& a, const vb::Variant& b);
vb::Variant OpGreaterEqual(const vb::Variant& a, const vb::Variant& b);
bool OpIs(const vb::Variant& a, const vb::Variant& b);  // both objects (or Nothing): same reference; else 424

// The truth of a condition (If, While, ...): Null counts as False; non-numeric text is error 13.
bool IsTrue(const vb::Variant& condition);

}  // namespace vbs
