// A program that throws and catches, built with exceptions: it links the
// C++ runtime's personality routine and the unwinder that throws, which the
// binary test, with the program's own settings, must refuse where it holds
// the program to linking none.
namespace {

int checked(int count) {
    if (count > 0) {
        throw count;
    }
    return count;
}

} // namespace

int main(int argc, char** /*argv*/) {
    try {
        return checked(argc);
    } catch (int count) {
        return count - 1;
    }
}
