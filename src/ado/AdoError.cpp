/*
 * Turns an ADO error number into its text and raises it as a vb::Error, so callers give only the
 * number and the source.
 */
#include "ado/AdoError.h"

namespace ado {

// The texts are fixed and take no details of the failing call, such as the name of an item that
// was not found.
QString AdoDescription(int32_t number) {
    switch (number) {
        case adErrInvalidArgument:
            return QStringLiteral(
                "Arguments are of the wrong type, are out of acceptable range, or are in conflict "
                "with one another.");
        case adErrNoCurrentRecord:
            return QStringLiteral(
                "Either BOF or EOF is True, or the current record has been deleted. Requested "
                "operation requires a current record.");
        case adErrIllegalOperation:
            return QStringLiteral("Operation is not allowed in this context.");
        case adErrItemNotFound:
            return QStringLiteral(
                "Item cannot be found in the collection corresponding to the requested name or "
                "ordinal.");
        case adErrObjectInCollection:
            return QStringLiteral("Cannot append, object already in collection.");
        case adErrDataConversion:
            return QStringLiteral("Application uses a value of the wrong type for the current operation.");
        case adErrObjectClosed:
            return QStringLiteral("Operation is not allowed when the object is closed.");
        case adErrStillExecuting:
            return QStringLiteral("Operation cannot be performed while executing asynchronously.");
        case adErrObjectOpen:
            return QStringLiteral("Operation is not allowed when the object is open.");
        // Numbers without a case get the runtime's standard text. That includes
        // adErrProviderFailed, whose useful description is the driver's own message and cannot be
        // looked up here.
        default:
            return vb::StandardDescription(number);
    }
}

// Does not return: vb::Raise leaves by throwing, so nothing after a call to it runs.
void RaiseAdo(int32_t number, const QString& source) { vb::Raise(number, AdoDescription(number), source); }

}  // namespace ado
