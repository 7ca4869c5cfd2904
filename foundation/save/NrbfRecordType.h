#pragma once
#include <cstdint>

// Record type bytes of the MS-NRBF binary serialisation stream (the subset a
// single class object of integers and texts uses).
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

// Member type bytes of a class record (BinaryTypeEnumeration).
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive type byte of a 32-bit signed integer (PrimitiveTypeEnumeration).
inline constexpr std::uint8_t NrbfPrimitiveInt32 = 8;
