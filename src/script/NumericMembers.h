#pragma once
// What a host object may offer so that scripts read its numeric properties without a call: the
// address of the Double that a property's read returns.

namespace vbs {

class NumericMembers {
  public:
    // The Double that reading the property `memberId` (without arguments) gives, or nullptr when
    // the member is no such plain number. Reading the property must have no other effect, and the
    // address must lie inside the object itself (or be static), so that it stays valid for the
    // object's life and an object of the same class at the same address has it at the same place.
    virtual const double* NumberAt(int memberId) const = 0;

  protected:
    ~NumericMembers() = default;
};

}  // namespace vbs
