#pragma once
// The recordset's errors, raised as vb::Error with ADO's numbers and texts.
#include "runtime/VbError.h"

namespace ado {

enum AdoErrorNumber : int32_t {
    adErrInvalidArgument = 3001,   // "Arguments are of the wrong type, are out of acceptable range, ..."
    adErrNoCurrentRecord = 3021,   // "Either BOF or EOF is True, or the current record has been deleted. ..."
    adErrIllegalOperation = 3219,  // "Operation is not allowed in this context."
    adErrItemNotFound = 3265,      // "Item cannot be found in the collection corresponding to ..."
    adErrObjectInCollection = 3367,  // "Cannot append, object already in collection."
    adErrDataConversion = 3421,  // "Application uses a value of the wrong type for the current operation."
    adErrObjectClosed = 3704,    // "Operation is not allowed when the object is closed."
    adErrObjectOpen = 3705,      // "Operation is not allowed when the object is open."
    adErrStillExecuting = 3711,  // "Operation cannot be performed while executing asynchronously."
    adErrProviderFailed = 3000,  // a database statement failed: the driver's message is the description
};

// ADO's text for one of the numbers above.
QString AdoDescription(int32_t number);

// Raises the error with ADO's text and the given source ("ADODB.Recordset", "ADODB.Field", ...).
[[noreturn]] void RaiseAdo(int32_t number, const QString& source);

}  // namespace ado
