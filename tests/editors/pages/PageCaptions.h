#pragma once

namespace kt58 {
class Translator;
}

namespace kt58::test {

class PageHost;

// Puts the captions of the window's language pass onto the pages' controls, from the current
// language of the translator: what the window does at start-up and on a language switch, as
// far as the pages go. Lets the pages be looked at in both languages.
void ApplyPageCaptions(PageHost& host, const Translator& translator);

}  // namespace kt58::test
