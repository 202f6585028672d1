#include "runtime/Variant.h"

#include <algorithm>

#include "runtime/VbError.h"

namespace vb {

bool Variant::IsNothing() const { return IsObject() && !AsObject(); }

bool Variant::IsNumericKind() const {
    switch (Type()) {
        case VarType::Boolean:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Byte:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
            return true;
        default:
            return false;
    }
}

namespace {

size_t ElementCount(std::span<const Array::Bound> bounds) {
    size_t count = 1;
    for (const Array::Bound& b : bounds) {
        if (b.Count() < 0) Raise(ErrSubscriptOutOfRange);
        count *= static_cast<size_t>(b.Count());
    }
    return bounds.empty() ? 0 : count;
}

}  // namespace

Array::Array(std::vector<Bound> bounds) : bounds_(std::move(bounds)), elements_(ElementCount(bounds_)) {}

size_t Array::Offset(const std::vector<int32_t>& indices) const {
    if (indices.size() != bounds_.size()) Raise(ErrSubscriptOutOfRange);
    size_t offset = 0;
    for (size_t d = 0; d < bounds_.size(); ++d) {
        const Bound& b = bounds_[d];
        if (indices[d] < b.lower || indices[d] > b.upper) Raise(ErrSubscriptOutOfRange);
        offset = offset * static_cast<size_t>(b.Count()) + static_cast<size_t>(indices[d] - b.lower);
    }
    return offset;
}

Variant& Array::At(const std::vector<int32_t>& indices) { return elements_[Offset(indices)]; }

void Array::Redim(std::span<const Bound> bounds, bool preserve) {
    if (!preserve) {
        Array fresh(std::vector<Bound>(bounds.begin(), bounds.end()));
        *this = std::move(fresh);
        return;
    }
    if (bounds.size() != bounds_.size() || bounds.empty()) Raise(ErrSubscriptOutOfRange);
    for (size_t d = 0; d + 1 < bounds.size(); ++d)
        if (bounds[d].lower != bounds_[d].lower || bounds[d].upper != bounds_[d].upper)
            Raise(ErrSubscriptOutOfRange);
    // One dimension from the same lower bound: the elements stay where they are, and the
    // vector's spare capacity makes growing by small steps linear.
    if (bounds.size() == 1 && bounds[0].lower == bounds_[0].lower) {
        // Growing by one element, the usual step in a loop, is the cheapest resize.
        if (int64_t{bounds[0].upper} == int64_t{bounds_[0].upper} + 1 && bounds[0].upper >= bounds[0].lower)
            elements_.emplace_back();
        else
            elements_.resize(ElementCount(bounds));
        bounds_[0] = bounds[0];
        return;
    }
    Array resized(std::vector<Bound>(bounds.begin(), bounds.end()));
    const Bound oldLast = bounds_.back();
    const Bound newLast = bounds.back();
    const int32_t from = std::max(oldLast.lower, newLast.lower);
    const int32_t to = std::min(oldLast.upper, newLast.upper);
    const size_t rows = oldLast.Count() > 0 ? elements_.size() / static_cast<size_t>(oldLast.Count()) : 0;
    for (size_t row = 0; row < rows; ++row)
        for (int32_t i = from; i <= to; ++i)
            resized.elements_[row * static_cast<size_t>(newLast.Count()) +
                              static_cast<size_t>(i - newLast.lower)] =
                std::move(elements_[row * static_cast<size_t>(oldLast.Count()) +
                                    static_cast<size_t>(i - oldLast.lower)]);
    *this = std::move(resized);
}

Array::~Array() {
    // The nested arrays that only this one holds wait in the outermost destructor's list.
    thread_local std::vector<ArrayRef>* pending = nullptr;
    std::vector<ArrayRef> queue;
    const bool outermost = !pending;
    if (outermost) pending = &queue;
    for (Variant& element : elements_) {
        if (!element.IsArray() || element.AsArray().use_count() != 1) continue;
        ArrayRef nested = element.AsArray();
        element = Variant();
        pending->push_back(std::move(nested));
    }
    if (!outermost) return;
    while (!queue.empty()) {
        ArrayRef next = std::move(queue.back());
        queue.pop_back();
        next.reset();  // its destructor queues its own nested arrays
    }
    pending = nullptr;
}

ArrayRef Array::Clone() const {
    // Arrays are values in VBScript: nested arrays are copied too, level by level.
    auto copy = std::make_shared<Array>(*this);
    std::vector<Array*> toCopy{copy.get()};
    while (!toCopy.empty()) {
        Array* array = toCopy.back();
        toCopy.pop_back();
        for (Variant& element : array->elements_) {
            if (!element.IsArray() || !element.AsArray()) continue;
            auto nested = std::make_shared<Array>(*element.AsArray());
            toCopy.push_back(nested.get());
            element = Variant(std::move(nested));
        }
    }
    return copy;
}

}  // namespace vb
