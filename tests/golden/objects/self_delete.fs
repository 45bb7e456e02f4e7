\ A destructor that deletes its own instance nests without end until the host stack runs out: error 31, and the interpreter goes on.
class: D public: [dword] z m: ~D z delete m; class;
new D delete
depth . 1 2 + .
