\ A destructor that deletes its own instance nests without end until a host limit ends it with error 31 (the return stack here; the host stack in the sanitizer build, whose stack is smaller); the interpreter goes on.
class: D public: [dword] z m: ~D z delete m; class;
new D delete
depth . 1 2 + .
