// Form definitions and the form run.
#include "kit/form.h"

#include <cstring>
#include <stdexcept>

#include "kit/keys.h"
#include "kit/msgline.h"
#include "text/utf8.h"

namespace {

// The value area's starting text: init cut or blank-padded to the width,
// in characters.
std::string valuearea(const char* init, std::size_t len, int width) {
  return fitchars(std::string_view(init, len), width);
}

// Shared by the wn_g... definitions, which check their own limits first and then fill in target,
// range or handler through the returned reference. It points into f.fields, whose next push_back
// may move every field.
Field& addfield(Form& f, FieldKind kind, int row, int col, std::string prompt, int width,
                std::string hint) {
  if (width < 1) throw std::logic_error("form field without a value area: " + prompt);
  Field fld;
  fld.kind = kind;
  fld.row = row;
  fld.col = col;
  fld.prompt = std::move(prompt);
  // Copied now, so changing f.fldatrib later colours only the fields added after that.
  fld.atrib = f.fldatrib;
  fld.width = width;
  // Keeps the buffer at width characters even for a pick field, whose definition puts no text in
  // it.
  fld.buffer.assign(static_cast<std::size_t>(width), ' ');
  fld.hint = std::move(hint);
  f.fields.push_back(std::move(fld));
  return f.fields.back();
}

// Esc with the quit declined counts as forwards too; wn_frmget deals with PgUp and PgDn before it
// asks.
bool forwards(uint16_t key) {
  return key != kKeyUp && key != kKeyShiftTab;
}

}  // namespace

Form wn_frmopn(Window* w, uint8_t fldatrib) {
  Form f;
  f.win = w;
  f.fldatrib = fldatrib;
  return f;
}

Field& wn_gtext(Form& f, int row, int col, std::string prompt, char* target, std::size_t size,
                int width, std::string hint, bool upper) {
  // The extra byte is for the NUL: width 19 needs a size of at least 20.
  if (target == nullptr || size < static_cast<std::size_t>(width) + 1)
    throw std::logic_error("text field wider than its target: " + prompt);
  Field& fld = addfield(f, upper ? FieldKind::uppertext : FieldKind::text, row, col,
                        std::move(prompt), width, std::move(hint));
  fld.text = target;
  fld.textsize = size;
  // strnlen stops at size, so a target holding no NUL is not read past its end.
  fld.buffer = valuearea(target, strnlen(target, size), width);
  return fld;
}

Field& wn_gint(Form& f, int row, int col, std::string prompt, int16_t& target, int width, long min,
               long max, std::string init, std::string hint, std::string error) {
  // Six positions hold the longest 16-bit value, -32768.
  if (width > 6) throw std::logic_error("integer field wider than 6: " + prompt);
  Field& fld = addfield(f, FieldKind::integer, row, col, std::move(prompt), width, std::move(hint));
  fld.ivalue = &target;
  fld.imin = min;
  fld.imax = max;
  fld.buffer = valuearea(init.data(), init.size(), width);
  fld.error = std::move(error);
  return fld;
}

Field& wn_gfloat(Form& f, int row, int col, std::string prompt, float& target, int width,
                 int decimals, float min, float max, std::string init, std::string hint,
                 std::string error) {
  // With decimals below width, pointpos() cannot be negative: width 4 with 1 decimal puts the
  // point at position 2, with 3 decimals at 0.
  if (width > 20 || decimals < 0 || decimals >= width)
    throw std::logic_error("decimal field of impossible width or decimals: " + prompt);
  Field& fld = addfield(f, FieldKind::decimal, row, col, std::move(prompt), width, std::move(hint));
  fld.fvalue = &target;
  fld.decimals = decimals;
  fld.fmin = min;
  fld.fmax = max;
  fld.buffer = valuearea(init.data(), init.size(), width);
  fld.error = std::move(error);
  return fld;
}

Field& wn_gpmenu(Form& f, int row, int col, std::string prompt, std::string hint,
                 PickHandler handler) {
  Field& fld =
      addfield(f, FieldKind::pick, row, col, std::move(prompt), kPickWidth, std::move(hint));
  fld.pick = std::move(handler);
  return fld;
}

FormResult wn_frmget(Form& f) {
  Window* w = f.win;
  Kit& kit = *w->kit;
  for (const Field& fld : f.fields) paintfield(w, fld);
  const std::size_t n = f.fields.size();
  std::size_t i = 0;
  bool bypgdn = false;
  auto end = [&kit](FormResult r) {
    kit_hidecursor(kit);
    return r;
  };
  // Numbers left by Esc are checked before the form can end; false (and i
  // on the refused field) when one is refused.
  auto checked = [&] {
    // The scan stops at the first refusal: if fields 2 and 5 are both out of range, i becomes 2
    // and field 5 waits for the next call.
    for (std::size_t k = 0; k < n; ++k) {
      if (!checkunchecked(w, f.fields[k])) {
        i = k;
        return false;
      }
    }
    return true;
  };
  for (;;) {
    // An empty form goes straight to the accept prompt, since there is no fields[i] to edit.
    bool passover = n == 0;
    if (!passover) {
      const uint16_t key = editfield(w, f.fields[i]);
      if (key == kKeyPgUp) {
        if (checked()) return end(FormResult::prevscreen);
        continue;
      }
      // When escconfirm answers no, the key falls through to forwards(): on to the next field, or
      // from the last one to the accept prompt.
      if (isquitkey(key) && escconfirm(kit, key)) return end(FormResult::quit);
      if (key == kKeyPgDn) {
        bypgdn = true;
        passover = true;
      } else if (!forwards(key)) {
        if (i > 0) --i;
      } else if (i + 1 == n) {
        passover = true;
      } else {
        ++i;
      }
    }
    if (!passover) continue;
    if (!checked()) {
      // Without this reset a later Enter on the last field would end in nextscreen instead of
      // accepted.
      bypgdn = false;
      continue;
    }
    kit_hidecursor(kit);
    uint16_t answer = 0;
    if (!promptline(kit, kAcceptPrompt, answer))
      throw std::runtime_error("the accept prompt of a form could not be shown");
    if (answer == kKeyEnter) return end(bypgdn ? FormResult::nextscreen : FormResult::accepted);
    if (isquitkey(answer) && escconfirm(kit, answer)) return end(FormResult::quit);
    i = 0;
    bypgdn = false;
  }
}

uint16_t wn_fldget(Form& f, std::size_t i) {
  // at() throws std::out_of_range when there is no field i.
  Field& fld = f.fields.at(i);
  paintfield(f.win, fld);
  const uint16_t key = editfield(f.win, fld);
  kit_hidecursor(*f.win->kit);
  return key;
}
