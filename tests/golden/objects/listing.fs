\ (decompile)-class listings: data members of every kind, methods in name order with member accesses, inherited copies, empty and unknown classes.
class: Pt public: [dword] x [dword] y m: show x @ . y @ . m; m: Pt m; m: ~Pt m; class;
class: Shape 10 [dwords] hist public: [byte] tag := Pt [class] Pt origin 3 [classes] Pt corners m: zeta 1 tag ! ." z" m; m: alpha origin -: show 0 corners -: x @ . show m; m: Shape m; class;
(decompile)-class Shape
(decompile)-class Shape::Pt
class: Nothing class;
(decompile)-class Nothing
(decompile)-class Nope
(decompile)-class
