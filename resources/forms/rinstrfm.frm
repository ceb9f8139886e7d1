# The receiver to correct: its number. Leaving it brings the receiver's description into
# the receiver form; F10 goes on to it.
form rinstrfm title=" Receiver to edit " help="RINSTRFM" fm_load=0x2800 fm_flags=0x22
  ret_level=1 beg=SetToBegining next_fmstr=instrfrm
window rb=8 cb=14 re=15 ce=65 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "Receiver number" rb=1 cb=2 att=21 link=1
field jsin rb=1 cb=30 picture="999" link=1 act_att=5 inact_att=4 skip_att=17 end=retrv_instr
  fld_flags=0x10
  help="JSIN" fld_load=0x1 msg="Number of the receiver to correct, 3 digits; then F10 opens it"
text "F10 opens the receiver form," rb=3 cb=2 att=21
text "Esc goes back to the menu." rb=4 cb=2 att=21
