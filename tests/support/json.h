// Reading JSON back in tests, and checking a document against a JSON
// schema: the keywords our shipped schemas use (type, const, enum,
// properties, required, additionalProperties, items, minItems, minimum,
// maximum, oneOf, $ref into $defs); a schema with any other keyword is
// reported, so that it is never checked only in part.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace json {

// Parses JSON text into a tree of Values and checks one such tree against another that holds a
// schema. Reader goes through the text once, by recursive descent over a single index, and throws
// at the first fault. Validator walks document and schema together and gathers the document's
// faults as strings, but throws when the schema itself uses something it does not support. A test
// parses both texts, builds a Validator on the schema and calls check(). Reader and Validator hold
// references to their input, which must outlive them.
struct Value {
  // Tells which of the fields below carries the value; the others keep their defaults, which the
  // comparison of two Values relies on.
  enum Kind { null, boolean, number, string, array, object } kind = null;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Value> items;
  std::vector<std::pair<std::string, Value>> members;  // in document order

  // Null when there is no such member, and also for a Value that is not an object, since its
  // members are empty. Validator leans on this to ask for optional keywords without testing the
  // kind first. The pointer goes into this Value and lasts as long as its members are left alone.
  const Value* get(const std::string& key) const {
    for (const auto& [k, v] : members)
      if (k == key) return &v;
    return nullptr;
  }
  // For members that have to be there: absence throws instead of giving null.
  const Value& at(const std::string& key) const {
    const Value* v = get(key);
    if (!v) throw std::runtime_error("no member " + key);
    return *v;
  }
  // Compares field by field through the whole tree; the const and enum checks use it.
  bool operator==(const Value&) const = default;
};

// A strict reader of RFC 8259 text: throws std::runtime_error naming the
// offset of the first fault (a trailing comma, a bare control character,
// a duplicate key and anything after the value included).
class Reader {
 public:
  explicit Reader(const std::string& text) : t_(text) {}
  Value document() {
    Value v = value();
    blanks();
    // Blanks may follow the value but nothing else: "1 2" fails at offset 2.
    if (i_ != t_.size()) fail("text after the value");
    return v;
  }

 private:
  [[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("JSON at " + std::to_string(i_) + ": " + why);
  }
  void blanks() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t'))
      ++i_;
  }
  // Skips blanks even when it then returns false, which does no harm because blanks between tokens
  // mean nothing.
  bool take(char c) {
    blanks();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected ") + c);
  }
  // Moves the index only on a full match, so value() can try one word after another from the same
  // place.
  bool word(const char* w) {
    std::size_t n = std::char_traits<char>::length(w);
    if (t_.compare(i_, n, w) != 0) return false;
    i_ += n;
    return true;
  }
  Value value() {
    blanks();
    if (i_ >= t_.size()) fail("end of text");
    Value v;
    const char c = t_[i_];
    if (c == '{') {
      ++i_;
      v.kind = Value::object;
      // One set for each object, so a nested object may use its parent's key names again.
      std::set<std::string> keys;
      // The empty object is settled before the loop. Inside the loop a comma must be followed by
      // another member, which is how a trailing comma gets rejected.
      if (take('}')) return v;
      do {
        // text() expects the quote at the index itself and does not skip blanks.
        blanks();
        std::string k = text();
        if (!keys.insert(k).second) fail("duplicate key " + k);
        expect(':');
        v.members.emplace_back(k, value());
      } while (take(','));
      expect('}');
    } else if (c == '[') {
      ++i_;
      v.kind = Value::array;
      if (take(']')) return v;
      do v.items.push_back(value());
      while (take(','));
      expect(']');
    } else if (c == '"') {
      v.kind = Value::string;
      v.s = text();
    } else if (word("true") || word("false")) {
      v.kind = Value::boolean;
      // The index now stands just past the word, so the letter before the final 'e' decides: 'u'
      // in "true", 's' in "false".
      v.b = t_[i_ - 1] == 'e' && t_[i_ - 2] == 'u';
    } else if (word("null")) {
      v.kind = Value::null;
    } else {
      // Whatever starts no other kind ends up here, and number() rejects it as "not a value" if no
      // digit is found.
      v.kind = Value::number;
      v.n = number();
    }
    return v;
  }
  // Checks the grammar by hand before strtod converts the slice, because strtod alone would also
  // take forms JSON forbids, such as hexadecimal, "inf" or a leading plus.
  double number() {
    const std::size_t from = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    // Steps over a run of digits and returns how many there were; zero lets each caller report its
    // own fault.
    auto digits = [&] {
      std::size_t d = i_;
      while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
      return i_ - d;
    };
    const std::size_t lead = i_;
    if (digits() == 0) fail("not a value");
    // Counted from after the minus sign: "-0.5" has one leading digit and passes, "01" has two and
    // fails.
    if (t_[lead] == '0' && i_ - lead > 1) fail("a number with a leading zero");
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (digits() == 0) fail("no digits after the point");
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (digits() == 0) fail("no digits in the exponent");
    }
    return std::strtod(t_.substr(from, i_ - from).c_str(), nullptr);
  }
  std::string text() {
    if (i_ >= t_.size() || t_[i_] != '"') fail("expected a string");
    ++i_;
    std::string s;
    for (;;) {
      if (i_ >= t_.size()) fail("unended string");
      // Unsigned, so that UTF-8 bytes of 0x80 and above do not turn negative and fail the control
      // character test below; they are copied as they are.
      const unsigned char c = static_cast<unsigned char>(t_[i_++]);
      if (c == '"') return s;
      if (c < 0x20) fail("a control character in a string");
      if (c != '\\') {
        s += static_cast<char>(c);
        continue;
      }
      if (i_ >= t_.size()) fail("unended escape");
      const char e = t_[i_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          s += e;
          break;
        case 'b':
          s += '\b';
          break;
        case 'f':
          s += '\f';
          break;
        case 'n':
          s += '\n';
          break;
        case 'r':
          s += '\r';
          break;
        case 't':
          s += '\t';
          break;
        case 'u': {
          if (i_ + 4 > t_.size()) fail("short \\u escape");
          unsigned cp = static_cast<unsigned>(std::stoul(t_.substr(i_, 4), nullptr, 16));
          i_ += 4;
          // The size of the code decides how many bytes are written: 0x41 takes one, 0xe9 becomes
          // 0xc3 0xa9, and 0x20ac becomes 0xe2 0x82 0xac.
          if (cp < 0x80) {
            s += static_cast<char>(cp);
          } else if (cp < 0x800) {
            s += static_cast<char>(0xc0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3f));
          } else {
            s += static_cast<char>(0xe0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (cp & 0x3f));
          }
          break;
        }
        default:
          fail("a bad escape");
      }
    }
  }
  const std::string& t_;
  // Offset of the next unread byte; it only moves forward, and fail() reports it.
  std::size_t i_ = 0;
};

// The Value returned owns its strings, so the text may go once this returns.
inline Value parse(const std::string& text) {
  return Reader(text).document();
}

// The faults of a document against a schema, each with the path of the
// value ("/pieces/0/steps/2/sts"); none when it is valid.
class Validator {
 public:
  explicit Validator(const Value& schema) : root_(schema) {}
  std::vector<std::string> check(const Value& doc) {
    // Lets one Validator check several documents without carrying faults over.
    faults_.clear();
    validate(doc, root_, "");
    return faults_;
  }

 private:
  static bool istype(const Value& v, const std::string& type) {
    if (type == "null") return v.kind == Value::null;
    if (type == "boolean") return v.kind == Value::boolean;
    if (type == "number") return v.kind == Value::number;
    // A whole value counts however it was written, so 2.0 is an integer and 2.5 is not.
    if (type == "integer") return v.kind == Value::number && std::floor(v.n) == v.n;
    if (type == "string") return v.kind == Value::string;
    if (type == "array") return v.kind == Value::array;
    if (type == "object") return v.kind == Value::object;
    // A misspelt type in the schema stops the test instead of looking like a fault of the
    // document.
    throw std::runtime_error("schema: unknown type " + type);
  }
  void fault(const std::string& path, const std::string& why) {
    faults_.push_back((path.empty() ? "/" : path) + ": " + why);
  }
  // Follows references of the form "#/$defs/step", looking up what comes after the prefix as one
  // member name. It starts from root_, so a reference works at any depth of the schema.
  const Value& resolve(const std::string& ref) {
    const std::string prefix = "#/$defs/";
    if (ref.rfind(prefix, 0) != 0) throw std::runtime_error("schema: unsupported $ref " + ref);
    return root_.at("$defs").at(ref.substr(prefix.size()));
  }
  // Calls itself for members, items, references and options, extending the path as it goes down
  // into the value. Apart from a wrong type, a fault does not end the check, so one run can report
  // several.
  void validate(const Value& v, const Value& schema, const std::string& path) {
    // Includes keywords that only describe, such as title, which are accepted here and never
    // checked against the value.
    static const std::set<std::string> known = {
        "$schema", "$id",        "title",    "description",          "$defs", "type",     "const",
        "enum",    "properties", "required", "additionalProperties", "items", "minItems", "minimum",
        "maximum", "oneOf",      "$ref"};
    for (const auto& [k, _] : schema.members)
      if (!known.count(k)) throw std::runtime_error("schema: unsupported keyword " + k);
    // Same value and same path; keywords standing beside the $ref are still checked afterwards.
    if (const Value* ref = schema.get("$ref")) validate(v, resolve(ref->s), path);
    if (const Value* type = schema.get("type")) {
      bool ok = false;
      if (type->kind == Value::string) ok = istype(v, type->s);
      // For a list of types, where one match is enough. A single type is a string with no items,
      // so the loop then does nothing.
      for (const Value& t : type->items) ok = ok || istype(v, t.s);
      // Stops here, since the remaining keywords would say little about a value of the wrong type.
      if (!ok) return fault(path, "not of the type the schema gives");
    }
    if (const Value* c = schema.get("const"); c && !(*c == v)) fault(path, "not the constant");
    if (const Value* e = schema.get("enum")) {
      bool ok = false;
      for (const Value& option : e->items) ok = ok || option == v;
      if (!ok) fault(path, "not one of the values allowed");
    }
    // Bounds concern numbers alone, and a value equal to a bound passes.
    if (v.kind == Value::number) {
      if (const Value* m = schema.get("minimum"); m && v.n < m->n) fault(path, "below the minimum");
      if (const Value* m = schema.get("maximum"); m && v.n > m->n) fault(path, "above the maximum");
    }
    if (v.kind == Value::object) {
      if (const Value* req = schema.get("required"))
        for (const Value& name : req->items)
          if (!v.get(name.s)) fault(path, "lacks " + name.s);
      const Value* props = schema.get("properties");
      const Value* extra = schema.get("additionalProperties");
      for (const auto& [k, member] : v.members) {
        const Value* sub = props ? props->get(k) : nullptr;
        // A named member is checked against its own schema. An unnamed one is a fault when
        // additionalProperties is false, and passes when that keyword is absent.
        if (sub)
          validate(member, *sub, path + "/" + k);
        else if (extra && extra->kind == Value::boolean && !extra->b)
          fault(path, "has a member the schema does not name: " + k);
      }
    }
    if (v.kind == Value::array) {
      if (const Value* m = schema.get("minItems"); m && v.items.size() < m->n)
        fault(path, "too few items");
      if (const Value* items = schema.get("items"))
        for (std::size_t i = 0; i < v.items.size(); ++i)
          validate(v.items[i], *items, path + "/" + std::to_string(i));
    }
    if (const Value* one = schema.get("oneOf")) {
      int matched = 0;
      for (const Value& option : one->items) {
        // Each option gets its own Validator, so the faults of options that do not match stay out
        // of faults_. It is given root_ so references still resolve, and validate() is called
        // directly because check() would start from the root schema.
        Validator sub(root_);
        sub.validate(v, option, path);
        if (sub.faults_.empty()) ++matched;
      }
      // Both none and several are faults: a value that fits two options gives "matches 2 of oneOf,
      // not 1".
      if (matched != 1) fault(path, "matches " + std::to_string(matched) + " of oneOf, not 1");
    }
  }
  const Value& root_;
  std::vector<std::string> faults_;
};

}  // namespace json
