#pragma once
#include <stdexcept>
#include <string>

#include "offers/CustomDialog.h"

// Reads one remote dialog payload, a JSON object, into a definition, in the
// order of its fields: type and location first (any other text rejects it),
// then the texts the type uses, the button, the amounts the type gives, the
// limits, the close button and the test flag. Missing texts read as empty
// and missing numbers as 0; a value of the wrong kind rejects the payload.
class CustomDialogPayload {
public:
    // Why a payload was rejected.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The definition; throws Error when the payload is rejected.
    static CustomDialog::Dialog Read(const std::string& text);
};
