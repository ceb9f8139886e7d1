# One receiver: its number within the job and its description.
form instrfrm title=" Receiver " help="INSTRFRM" fm_load=0x2800 fm_flags=0xa2
  ret_level=1 beg=SetToBegining
window rb=5 cb=10 re=16 ce=69 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "Receiver number" rb=1 cb=2 att=21 link=1
field jsin rb=1 cb=22 picture="999" link=1 act_att=5 inact_att=4 skip_att=17 fld_flags=0x10
  help="JSIN" fld_load=0x1 msg="Receiver number within the job, 3 digits, e.g. 067"
text "Equipment code" rb=2 cb=2 att=21 link=2
field equip_code rb=2 cb=22 picture="!!!" link=2 act_att=5 inact_att=4 skip_att=17
  help="EQUIP_CODE" fld_load=0x1 msg="Equipment code, 3 characters"
text "Manufacturer" rb=3 cb=2 att=21 link=3
field ins_man rb=3 cb=22 picture="XXXXXXXXXXXXXXXXXX" link=3 act_att=5 inact_att=4 skip_att=17
  help="INS_MAN" fld_load=0x1 msg="Manufacturer of the receiver, up to 18 characters"
text "Receiver name" rb=4 cb=2 att=21 link=4
field ins_name rb=4 cb=22 picture="XXXXXXXXXXXXXXXXXXXXXX" link=4 act_att=5 inact_att=4 skip_att=17
  help="INS_NAME" fld_load=0x1 msg="Name of the receiver, up to 22 characters"
text "Model" rb=5 cb=2 att=21 link=5
field ins_model rb=5 cb=22 picture="XXXXXXXX" link=5 act_att=5 inact_att=4 skip_att=17
  help="INS_MODEL" fld_load=0x1 msg="Model of the receiver, up to 8 characters"
text "Serial number" rb=6 cb=2 att=21 link=6
field isn rb=6 cb=22 picture="XXXXXXXXXX" link=6 act_att=5 inact_att=4 skip_att=17
  help="ISN" fld_load=0x1 msg="Serial number of the receiver, up to 10 characters"

button " Save " rb=8 cb=18 act=pb_save act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="SAVE" fld_load=0x1 msg="Write the receiver record into the working file"
button " Quit " rb=8 cb=32 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="QUIT" fld_load=0x1 msg="Leave the form without saving"
