// A program for the setup test alone, while the tree has no Windows program:
// the setup installs it under the program's name. It is never shipped.
int main() {
  return 0;
}
