#pragma once
// What a run-time error says to the user: a Japanese text for every error number this runtime
// raises (our own wording), and the message for a failure that reaches the user, naming the
// file it befell where it has one.

#include <exception>

#include "platform/text/encoding.h"

namespace platform {

// The text of an error number; a number this runtime never raises gets a general text with the
// number in it.
Text errorText(int number);
// The whole message of a failure: its error's text, after the file's name when it befell a
// file; a failure that is no RuntimeError is an unforeseen one.
Text failureMessage(const std::exception& failure);

}  // namespace platform
