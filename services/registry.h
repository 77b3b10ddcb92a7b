#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ts {

// What a registry read yields: nothing, a text (system ANSI code page), a
// signed 32-bit number or a block of bytes.
struct RegValue {
  std::variant<std::monostate, std::string, int32_t, std::vector<uint8_t>> data;

  RegValue() = default;
  RegValue(std::string s) : data(std::move(s)) {}
  RegValue(const char* s) : data(std::string(s)) {}
  RegValue(int32_t n) : data(n) {}
  RegValue(std::vector<uint8_t> b) : data(std::move(b)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(data); }
  bool IsText() const { return std::holds_alternative<std::string>(data); }
  bool IsNumber() const { return std::holds_alternative<int32_t>(data); }
  bool IsBytes() const { return std::holds_alternative<std::vector<uint8_t>>(data); }
  const std::string& Text() const { return std::get<std::string>(data); }
  int32_t Number() const { return std::get<int32_t>(data); }
  const std::vector<uint8_t>& Bytes() const { return std::get<std::vector<uint8_t>>(data); }

  // The value read as a text, as callers compare it: empty gives "", a number
  // its decimal form, bytes their characters.
  std::string AsText() const;

  bool operator==(const RegValue&) const = default;
};

// Registry value types that the readers handle.
enum RegType : uint32_t {
  kRegNone = 0,
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiSz = 7,
};

// The failure of the typed reader: a value of an unsupported type, or a value
// missing under an existing key.
constexpr int kUnsupportedValueTypeError = 1001;
class RegistryError : public std::runtime_error {
 public:
  RegistryError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// A text that holds a NUL is cut just before the first one; anything else
// comes back unchanged.
RegValue TrimAtNull(const RegValue& value);

// Decodes the bytes of a value as the typed reader returns them; nullopt for
// a type it does not handle. Texts lose their terminating NUL(s) only where
// present, so a text stored without one keeps every character; a number
// stored in fewer than four bytes uses the bytes there are.
std::optional<RegValue> DecodeRegData(uint32_t type, const uint8_t* data, size_t size);

}  // namespace ts
