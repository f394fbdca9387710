/*
 * Converts arithmetic values to and from little-endian byte arrays of their own width, by way of
 * an unsigned integer of the same size. Encoding shifts the bytes out, so the result does not
 * depend on the host's byte order; decoding shifts only where the host is not little-endian.
 */
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace client::little_endian {

// Wire fields: integers and IEEE floats, little-endian at their natural width; bool is one byte.
template <class T>
concept Field = std::is_arithmetic_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);

// Left undefined, so that a width without a specialization fails to compile.
template <std::size_t N>
struct UnsignedOf;
template <>
struct UnsignedOf<1> { using type = std::uint8_t; };
template <>
struct UnsignedOf<2> { using type = std::uint16_t; };
template <>
struct UnsignedOf<4> { using type = std::uint32_t; };
template <>
struct UnsignedOf<8> { using type = std::uint64_t; };

template <Field T>
std::array<std::uint8_t, sizeof(T)> encode(T value) {
    using U = typename UnsignedOf<sizeof(T)>::type;
    U bits;
    if constexpr (std::is_same_v<T, bool>) {
        bits = value ? 1 : 0;
    } else {
        bits = std::bit_cast<U>(value);
    }
    std::array<std::uint8_t, sizeof(T)> bytes{};
    // The lowest byte goes first: the 16-bit value 0xDC6E becomes 6E, then DC.
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

template <Field T>
T decode(const std::array<std::uint8_t, sizeof(T)>& bytes) {
    using U = typename UnsignedOf<sizeof(T)>::type;
    U bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // One load where the bytes already are in wire order.
        std::memcpy(&bits, bytes.data(), sizeof bits);
    } else {
        // Each byte is widened before the shift; otherwise the upper bytes of a 64-bit field would
        // be shifted out of an int.
        for (std::size_t i = 0; i < sizeof(T); ++i) bits = static_cast<U>(bits | (static_cast<U>(bytes[i]) << (8 * i)));
    }
    if constexpr (std::is_same_v<T, bool>) {
        return bits == 1;
    } else {
        return std::bit_cast<T>(bits);
    }
}

}  // namespace client::little_endian
