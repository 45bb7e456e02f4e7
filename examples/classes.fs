\ Classes: two bases, a derived class with an embedded object and an array, constructors,
\ destructors, methods, member access with -> and -: and the class listing.
class: Named
  [dword] id
public:
  m: Named ." (Named) " 7 id ! m;
  m: ~Named ." (~Named) " m;
  m: show-id ." id=" id @ . m;
class;
class: Sized
public:
  [dword] size
  m: Sized ." (Sized) " 3 size ! m;
  m: ~Sized ." (~Sized) " m;
class;
class: Point public: [dword] x [dword] y m: .point x @ . y @ . m; class;
class: Box
public:
  := Named
  := Sized
  [class] Point corner
  4 [dwords] sides
  m: Box ." (Box) " 10 corner -: x ! 20 corner -: y ! m;
  m: ~Box ." (~Box) " m;
  m: perimeter ( -- n ) 0 4 0 do i sides @ + loop m;
class;
cr new Box constant b cr
b -> Box show-id b -> Box corner -> Point .point cr
1 0 b -> Box sides ! 2 1 b -> Box sides ! 3 2 b -> Box sides ! 4 3 b -> Box sides !
b -> Box perimeter . cr
Point origin  5 origin -: x !  6 origin -: y !  origin -: .point cr
b delete cr
(decompile)-class Point
