# Asked before the project in the working file is left: at the end of the program when it
# holds changes not yet written, and before another project is opened or started.
# The record's single value (no_data) is bound by the last field, which shows nothing (its
# picture is empty, and attribute 23 is the colour of the form's inside) and takes no
# typing: the answer is one of the two push buttons, or Esc, which goes back to where the
# user was with nothing touched. If the cursor reaches it, it waits
# right after the question.
# The window covers the whole window of new_file and retrvfrm, whose begin function asks
# this question while their own frame is already on the screen.
form sfilefrm title=" Write the BFILE? " help="SFILEFRM" fm_load=0x2800 fm_flags=0x2 ret_level=1
window rb=8 cb=9 re=16 ce=70 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "The project in the working file is about to be left." rb=1 cb=2 att=21
text "Write it as a BFILE first?" rb=2 cb=2 att=21
text "Esc: back" rb=4 cb=47 att=21
button " Write BFILE " rb=4 cb=4 act=create_bfile act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="WRITE" fld_load=0x1 msg="Write the BFILE under the name shown by File - Write BFILE, then go on"
button " Leave without writing " rb=4 cb=20 act=quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="LEAVE" fld_load=0x1 msg="Go on without writing the BFILE"
field no_data fld_type=6 rb=2 cb=29 picture="" act_att=23 inact_att=23 skip_att=23
  help="NO_DATA" fld_load=0x1 msg="Answer with a push button: Write BFILE, or Leave without writing"
