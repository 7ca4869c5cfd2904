/*
 * Builds mailto: addresses by percent-encoding each part byte by byte.
 */
#include "native/MailtoLink.h"

#include <cctype>

std::string MailtoLink::Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned because isalnum and the table index below need values from 0
    // to 255; the two UTF-8 bytes of "é" become %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string MailtoLink::Make(const std::string& recipient, const std::string& subject, const std::string& body) {
    // The recipient keeps its @; everything else that could end the address is encoded.
    std::string to;
    // Encoding goes one character at a time so that @ can be let through: "a b@c" becomes
    // "a%20b@c".
    for (char c : recipient) to += (c == '@') ? std::string("@") : Encode(std::string(1, c));
    return "mailto:" + to + "?subject=" + Encode(subject) + "&body=" + Encode(body);
}
