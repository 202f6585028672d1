#pragma once
// The error record shared by the whole system: number, description and source, as VB's Err.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <utility>

namespace vb {

// Well-known run-time error numbers.
enum ErrorNumber : int32_t {
    ErrInvalidProcedureCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscriptOutOfRange = 9,
    ErrArrayLocked = 10,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrOutOfStackSpace = 28,
    ErrSubOrFunctionNotDefined = 35,
    ErrInternal = 51,
    ErrObjectVariableNotSet = 91,
    ErrObjectRequired = 424,
    ErrCannotCreateObject = 429,
    ErrInvalidUseOfNull = 94,
    ErrObjectDoesntSupport = 438,
    ErrWrongNumberOfArguments = 450,
    ErrKeyAlreadyAssociated = 457,
    ErrVariableUndefined = 500,
};

// VBScript's own description of a run-time error number ("Type mismatch", ...); "" when unknown.
QString StandardDescription(int32_t number);

class Error : public std::exception {
  public:
    // An empty description takes the standard one of the number.
    Error(int32_t number, QString description = {}, QString source = {});

    int32_t Number() const { return number_; }
    const QString& Description() const { return description_; }
    const QString& Source() const { return source_; }
    const char* what() const noexcept override { return what_.constData(); }

  private:
    int32_t number_;
    QString description_;
    QString source_;
    QByteArray what_;
};

[[noreturn]] void Raise(int32_t number, const QString& description = {}, const QString& source = {});

// The convention of an operation "with error handling": a caught error leaves again with the same
// number and description under the operation's own source. Any other exception becomes error 51.
[[noreturn]] void RaiseUnderSource(const QString& source);  // call from inside a catch block

template <class Operation>
decltype(auto) WithSource(const QString& source, Operation&& operation) {
    try {
        return std::forward<Operation>(operation)();
    } catch (...) {
        RaiseUnderSource(source);
    }
}

}  // namespace vb
