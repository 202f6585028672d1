/*
 * Copies, assigns, compares and releases the Variant kinds that own something (text, object,
 * array), and implements the arrays of Variants. kind_ says which member is alive, so it has to
 * change in step with constructing and destroying that member. An Array keeps its elements in one
 * flat store, last dimension fastest, which Offset turns indices into. As elements can be arrays
 * themselves, destruction and cloning go through work lists instead of recursing.
 */
#include "runtime/Variant.h"

#include <algorithm>

#include "runtime/VbError.h"

namespace vb {

// kind_ must already be the new kind and no owned member may be alive, as construct_at starts a
// lifetime without releasing anything. The default case means an array, so a plain kind must not
// get here.
void Variant::CopyOwned(const Variant& other) {
    switch (kind_) {
        case VariantKind::String:
            std::construct_at(&text_, other.text_);
            oddByte_ = other.oddByte_;
            break;
        case VariantKind::Object:
            std::construct_at(&object_, other.object_);
            break;
        default:
            std::construct_at(&array_, other.array_);
            break;
    }
}

// kind_ still names the destroyed member afterwards; the caller has to give it a new value at
// once, as MoveAssignOwned does.
void Variant::DestroyOwned() noexcept {
    switch (kind_) {
        case VariantKind::String:
            std::destroy_at(&text_);
            break;
        case VariantKind::Object:
            std::destroy_at(&object_);
            break;
        default:
            std::destroy_at(&array_);
            break;
    }
}

Variant& Variant::AssignOwned(const Variant& other) {
    if (this == &other) return *this;
    if (IsPlain()) {
        kind_ = other.kind_;
        CopyOwned(other);
        return *this;
    }
    // The members' own assignments take the new value before they release the old one.
    if (kind_ == other.kind_) {
        if (kind_ == VariantKind::String) {
            text_ = other.text_;
            oddByte_ = other.oddByte_;
        } else if (kind_ == VariantKind::Object)
            object_ = other.object_;
        else
            array_ = other.array_;
        return *this;
    }
    // The copy comes first: the old value may be what keeps `other` alive (an element of its array).
    Variant copy(other);
    // The kinds differ here, so the old member must be destroyed and another constructed, which
    // the move does.
    return MoveAssignOwned(copy);
}

Variant& Variant::MoveAssignOwned(Variant& other) noexcept {
    if (this == &other) return *this;
    // A text holds no values; an object or an array may hold `other`, which is taken out first.
    if (kind_ == VariantKind::String) {
        std::destroy_at(&text_);
        kind_ = other.kind_;
        TakeFrom(other);
        return *this;
    }
    // When an array's own element is moved over the Variant holding that array, DestroyOwned may
    // free `other` too; from here on only `taken` is read.
    Variant taken(std::move(other));
    DestroyOwned();
    kind_ = taken.kind_;
    TakeFrom(taken);
    return *this;
}

// No conversion takes place: an Integer 1 and a Long 1 are unequal. Arrays are equal only when
// both sides share the same one, whatever their elements.
bool operator==(const Variant& a, const Variant& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case VariantKind::Empty:
        case VariantKind::Null:
            return true;
        case VariantKind::Boolean:
            return a.plain_.boolean == b.plain_.boolean;
        case VariantKind::Integer:
            return a.plain_.integer == b.plain_.integer;
        case VariantKind::Long:
            return a.plain_.whole == b.plain_.whole;
        case VariantKind::Byte:
            return a.plain_.byte == b.plain_.byte;
        case VariantKind::Single:
            return a.plain_.single == b.plain_.single;
        case VariantKind::Double:
            return a.plain_.real == b.plain_.real;
        case VariantKind::Currency:
            return a.plain_.money == b.plain_.money;
        case VariantKind::Date:
            return a.plain_.date == b.plain_.date;
        case VariantKind::Error:
            return a.plain_.error == b.plain_.error;
        case VariantKind::String:
            return a.text_ == b.text_ && a.oddByte_ == b.oddByte_;
        case VariantKind::Object:
            return a.object_ == b.object_;
        case VariantKind::Array:
            return a.array_ == b.array_;
    }
    return false;
}

// qFatal ends the program, so a wrong read is never turned into a script error.
void Variant::KindMismatch(VariantKind expected) const {
    qFatal("A Variant of kind %d was read as kind %d", int(kind_), int(expected));
}

namespace {

size_t ElementCount(std::span<const Array::Bound> bounds) {
    size_t count = 1;
    for (const Array::Bound& b : bounds) {
        if (b.Count() < 0) Raise(ErrSubscriptOutOfRange);
        count *= static_cast<size_t>(b.Count());
    }
    // The empty product would be 1, but an array without dimensions has no elements.
    return bounds.empty() ? 0 : count;
}

}  // namespace

// Members are initialised in declaration order, so bounds_ has to stay declared before elements_,
// whose size is computed from it.
Array::Array(std::vector<Bound> bounds) : bounds_(std::move(bounds)), elements_(ElementCount(bounds_)) {}

size_t Array::Offset(const std::vector<int32_t>& indices) const {
    if (indices.size() != bounds_.size()) Raise(ErrSubscriptOutOfRange);
    size_t offset = 0;
    for (size_t d = 0; d < bounds_.size(); ++d) {
        const Bound& b = bounds_[d];
        if (indices[d] < b.lower || indices[d] > b.upper) Raise(ErrSubscriptOutOfRange);
        // For bounds (0 to 2, 1 to 4) and indices (2, 3): 0 * 3 + 2 = 2, then 2 * 4 + (3 - 1) =
        // 10.
        offset = offset * static_cast<size_t>(b.Count()) + static_cast<size_t>(indices[d] - b.lower);
    }
    return offset;
}

Variant& Array::At(const std::vector<int32_t>& indices) { return elements_[Offset(indices)]; }

void Array::RedimOther(std::span<const Bound> bounds, bool preserve) {
    if (!preserve) {
        // A bad bound raises here, while the old elements are still in place.
        Array fresh(std::vector<Bound>(bounds.begin(), bounds.end()));
        *this = std::move(fresh);
        return;
    }
    // Preserving allows only the last dimension to change; the number of dimensions and the other
    // bounds must match.
    if (bounds.size() != bounds_.size() || bounds.empty()) Raise(ErrSubscriptOutOfRange);
    for (size_t d = 0; d + 1 < bounds.size(); ++d)
        if (bounds[d].lower != bounds_[d].lower || bounds[d].upper != bounds_[d].upper)
            Raise(ErrSubscriptOutOfRange);
    // One dimension from the same lower bound: the elements stay where they are, and the
    // store's spare capacity makes growing by small steps linear.
    if (bounds.size() == 1 && bounds[0].lower == bounds_[0].lower) {
        // Resized before bounds_ changes, so an error raised by ElementCount leaves bounds and
        // elements in agreement.
        elements_.resize(ElementCount(bounds));
        bounds_[0] = bounds[0];
        return;
    }
    Array resized(std::vector<Bound>(bounds.begin(), bounds.end()));
    const Bound oldLast = bounds_.back();
    const Bound newLast = bounds.back();
    const int32_t from = std::max(oldLast.lower, newLast.lower);
    const int32_t to = std::min(oldLast.upper, newLast.upper);
    // A row is one run of the last dimension. Going from (0 to 1, 0 to 2) to (0 to 1, 0 to 4), 6 /
    // 3 gives 2 rows, and element (1, 2) moves from offset 5 to 7. An empty last dimension gives
    // no rows and avoids dividing by zero.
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
        // An array with another owner survives this one, so it is left for the element's normal
        // release.
        if (!element.IsArray() || element.AsArray().use_count() != 1) continue;
        ArrayRef nested = element.AsArray();
        // Emptying the element leaves `nested` as the sole owner; otherwise the array would
        // outlive the loop below and be destroyed recursively with elements_.
        element = Variant();
        pending->push_back(std::move(nested));
    }
    if (!outermost) return;
    while (!queue.empty()) {
        // Taken off the list before its release, because the destructor that runs then pushes onto
        // this same vector.
        ArrayRef next = std::move(queue.back());
        queue.pop_back();
        next.reset();  // its destructor queues its own nested arrays
    }
    // The list is a local about to vanish; the next array destroyed on this thread must start its
    // own.
    pending = nullptr;
}

ArrayRef Array::Clone() const {
    // Arrays are values in VBScript: nested arrays are copied too, level by level.
    auto copy = std::make_shared<Array>(*this);
    // Plain pointers suffice: each array listed is owned by `copy` or by an element below it, and
    // no element store is resized meanwhile.
    std::vector<Array*> toCopy{copy.get()};
    while (!toCopy.empty()) {
        Array* array = toCopy.back();
        toCopy.pop_back();
        for (Variant& element : array->elements_) {
            if (!element.IsArray() || !element.AsArray()) continue;
            // This copy still shares its own nested arrays with the source until its turn in the
            // list comes.
            auto nested = std::make_shared<Array>(*element.AsArray());
            // Listed before the move below, which leaves `nested` null.
            toCopy.push_back(nested.get());
            element = Variant(std::move(nested));
        }
    }
    return copy;
}

}  // namespace vb
