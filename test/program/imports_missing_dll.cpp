// imports_missing_dll: an exe that Wine cannot load, since it imports a
// function from a DLL that does not exist (wine.messages_shown).

extern "C" int sample_conversions_missing_function();

int main() { return sample_conversions_missing_function(); }
