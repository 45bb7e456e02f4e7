\ Single-cell arithmetic: wrapping, truncating division, missing operands.
7 2 / . -7 2 / . 7 -2 mod . -7 2 mod . 7 2 /mod . . -7 2 /mod . .
2147483647 1 + . -2147483648 1 - . 65536 65536 * .
50000 50000 50000 */ . -6 2 3 */ . 7 3 2 */mod . .
9 5 0 /
.s
+
.s
drop 5 +
.s
drop 5 -
.s
drop 5 *
.s
