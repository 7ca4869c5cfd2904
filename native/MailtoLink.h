#pragma once
#include <string>

// A mailto: address for a message with a subject and a body, every part
// percent-encoded (blanks as %20, line ends as %0A), so nothing in the body
// can add recipients or headers.
class MailtoLink {
public:
    static std::string Make(const std::string& recipient, const std::string& subject, const std::string& body);
    static std::string Encode(const std::string& text);
};
